// Byte-wise text helpers of the front end (ASCII classes, never the locale).
#pragma once

#include <string>

// The text without leading and trailing white space (space, \t \n \v \f \r).
std::string trimCopy(const std::string& text);

// The text with a-z turned into A-Z; every other byte is kept.
std::string toUpperCopy(std::string text);

// True for the six C-locale white-space bytes.
inline bool isAsciiSpace(unsigned char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
