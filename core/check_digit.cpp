/*
 * Computes and judges the check digit of 17-character VINs. computeCheckDigit forms a weighted sum
 * of transliterated characters modulo 11, and judgeCheckDigit compares it with the VIN's own
 * digit, choosing FAIL or UNVERIFIED by the first character. applyCheckDigit stores both in the
 * result, or marks NA for any other length.
 */
#include "core/vin_core.h"

namespace {

// Transliteration values of 49 CFR 565; I, O and Q have none.
constexpr int32_t CheckDigitLetterValues[26] = {
    1, 2, 3, 4, 5, 6, 7, 8, -1,  // A-I
    1, 2, 3, 4, 5, -1, 7, -1, 9,  // J-R
    2, 3, 4, 5, 6, 7, 8, 9,       // S-Z
};

// One weight per position; the check digit's own position has weight 0, so it never affects the
// sum.
constexpr int32_t CheckDigitWeights[17] = {8, 7, 6, 5, 4, 3, 2, 10, 0, 9, 8, 7, 6, 5, 4, 3, 2};

}  // namespace

// Any character without a value returns '?', which covers I, O, Q, lower case and punctuation.
// Example: a sum of 123 gives 123 % 11 = 2, so '2'; a sum of 351 gives remainder 10, so 'X'.
char computeCheckDigit(const std::string& vin) {
    if (vin.size() != 17) return '?';
    int32_t sum = 0;
    for (size_t i = 0; i < 17; ++i) {
        unsigned char c = static_cast<unsigned char>(vin[i]);
        int32_t value;
        if (isAsciiDigit(c)) {
            value = c - '0';
        } else if (isAsciiUpper(c)) {
            value = CheckDigitLetterValues[c - 'A'];
            if (value < 0) return '?';
        } else {
            return '?';
        }
        sum += value * CheckDigitWeights[i];
    }
    int32_t remainder = sum % 11;
    return remainder == 10 ? 'X' : static_cast<char>('0' + remainder);
}

// A match is PASS. A mismatch is FAIL only when the first character is 1 to 5 or L; otherwise it
// is UNVERIFIED.
const char* judgeCheckDigit(const std::string& vin, char computed) {
    char position9 = vinCharAt(vin, 9);
    if (computed == position9) return "PASS";
    char first = vinCharAt(vin, 1);
    if ((first >= '1' && first <= '5') || first == 'L') return "FAIL";
    return "UNVERIFIED";
}

// Other lengths, such as the 11-character 1980 Ford VINs, get an empty expected value and NA.
void applyCheckDigit(DecodeResult& result, const std::string& vin) {
    if (vin.size() != 17) {
        result.CheckDigitExpected.clear();
        result.CheckDigitStatus = "NA";
        return;
    }
    char computed = computeCheckDigit(vin);
    result.CheckDigitExpected = std::string(1, computed);
    result.CheckDigitStatus = judgeCheckDigit(vin, computed);
}
