// Free functions of the VIN core: syntax, check digit, asserted year.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/decode_result.h"

// True for 11 or 17 ASCII letters and digits without capital I, O, Q.
bool isValidVinFormat(const std::string& vin);

// '0'-'9', 'X', or '?' when the text is not 17 characters or a character has no value.
char computeCheckDigit(const std::string& vin);
// "PASS", "FAIL" or "UNVERIFIED" for a 17-character VIN and its computed digit.
const char* judgeCheckDigit(const std::string& vin, char computed);
// Writes CheckDigitExpected and CheckDigitStatus.
void applyCheckDigit(DecodeResult& result, const std::string& vin);

// Writes an asserted year (not 0) into a 17-character result.
void applyAssertedYear(DecodeResult& result, const std::string& vin, int32_t year);

// The character at 1-based position pos, or '\0' when the text is shorter.
inline char vinCharAt(std::string_view vin, size_t pos) { return pos >= 1 && pos <= vin.size() ? vin[pos - 1] : '\0'; }

// Characters first..last (1-based, inclusive), clipped to the text.
inline std::string vinSlice(std::string_view vin, size_t first, size_t last) {
    if (first < 1 || first > vin.size() || last < first) return std::string();
    if (last > vin.size()) last = vin.size();
    return std::string(vin.substr(first - 1, last - first + 1));
}

inline bool isAsciiDigit(unsigned char c) { return c >= '0' && c <= '9'; }
inline bool isAsciiUpper(unsigned char c) { return c >= 'A' && c <= 'Z'; }
inline bool isAsciiLower(unsigned char c) { return c >= 'a' && c <= 'z'; }
inline bool isAsciiAlpha(unsigned char c) { return isAsciiUpper(c) || isAsciiLower(c); }
inline bool isAsciiAlnum(unsigned char c) { return isAsciiDigit(c) || isAsciiAlpha(c); }

// Decimal text to integer without exceptions; false on anything but digits
// (an optional leading '-') or a value outside int32.
bool parseInt32(std::string_view text, int32_t& out);
