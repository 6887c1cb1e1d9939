/*
 * Checks VIN syntax and turns decimal text into an int32 without exceptions; both loops cast each
 * char to unsigned char before the ASCII tests.
 */
#include "core/vin_core.h"

bool isValidVinFormat(const std::string& vin) {
    if (vin.size() != 11 && vin.size() != 17) return false;
    for (char ch : vin) {
        unsigned char c = static_cast<unsigned char>(ch);
        if (!isAsciiAlnum(c)) return false;
        if (c == 'I' || c == 'O' || c == 'Q') return false;
    }
    return true;
}

bool parseInt32(std::string_view text, int32_t& out) {
    size_t i = 0;
    bool negative = false;
    if (i < text.size() && text[i] == '-') {
        negative = true;
        ++i;
    }
    // Empty text and a lone "-" hold no digit and fail.
    if (i == text.size()) return false;
    int64_t value = 0;
    for (; i < text.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        if (!isAsciiDigit(c)) return false;
        value = value * 10 + (c - '0');
        // The bound is the magnitude of INT32_MIN, so "-2147483648" passes, and stopping here
        // keeps a long digit run from overflowing int64.
        if (value > 2147483648LL) return false;
    }
    if (negative) value = -value;
    if (value > INT32_MAX || value < INT32_MIN) return false;
    out = static_cast<int32_t>(value);
    return true;
}
