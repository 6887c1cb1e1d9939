// Byte-wise text helpers of the front end (ASCII classes, never the locale).
#pragma once

#include <string>
#include <string_view>

// The text without leading and trailing white space (space, \t \n \v \f \r).
std::string trimCopy(const std::string& text);

// The text with a-z turned into A-Z; every other byte is kept.
std::string toUpperCopy(std::string text);

// The UTF-8 byte-order mark. Spreadsheet programs write it before the first
// line of a saved text, and it is invisible on screen, so the run modes skip
// it at the very start of standard input (and only there).
inline constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

// True for the six C-locale white-space bytes.
inline bool isAsciiSpace(unsigned char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
