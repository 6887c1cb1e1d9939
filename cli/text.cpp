/*
 * ASCII-only trim and upper-case helpers that work byte by byte and ignore the locale.
 */
#include "cli/text.h"

// Empty or all-space input returns an empty string. The end loop stops at start, so it never scans
// back past the first kept byte. Example: "  ab \n" gives "ab".
std::string trimCopy(const std::string& text) {
    size_t start = 0;
    while (start < text.size() && isAsciiSpace(static_cast<unsigned char>(text[start]))) ++start;
    if (start == text.size()) return std::string();
    size_t end = text.size();
    while (end > start && isAsciiSpace(static_cast<unsigned char>(text[end - 1]))) --end;
    return text.substr(start, end - start);
}

// Takes the string by value, so the caller's copy is unchanged. Bytes outside a-z, including those
// of 0x80 and above, are kept as they are.
std::string toUpperCopy(std::string text) {
    for (char& c : text) {
        unsigned char u = static_cast<unsigned char>(c);
        if (u >= 'a' && u <= 'z') c = static_cast<char>(u - 'a' + 'A');
    }
    return text;
}
