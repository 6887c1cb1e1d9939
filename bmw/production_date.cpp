// Production date from the VIN ranges: the serial (positions 12-17) read as
// a base-36 number and looked up under the type code and plant letter.
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "bmw/steps.h"
#include "core/vin_core.h"

namespace {

// False when the text is not six letters and digits.
bool readSerial(const std::string& text, uint32_t& serial) {
    if (text.size() != 6) return false;
    uint32_t value = 0;  // at most 36^6 - 1, which fits
    for (char raw : text) {
        const unsigned char c = static_cast<unsigned char>(raw);
        uint32_t digit = 0;
        if (isAsciiDigit(c)) {
            digit = c - '0';
        } else if (isAsciiAlpha(c)) {
            digit = static_cast<uint32_t>((isAsciiLower(c) ? c - 'a' : c - 'A') + 10);
        } else {
            return false;
        }
        value = value * 36 + digit;
    }
    serial = value;
    return true;
}

}  // namespace

void applyProductionDate(Decoder& decoder, const std::string& vin, const BmwWorkingValues& work,
                         DecodeResult& result) {
    uint32_t serial = 0;
    if (vin.size() < 11 || !readSerial(vin.substr(11), serial)) return;
    const char plant = vin[10];
    const Decoder::ProductionRange range = decoder.lookupProductionRange(work.TypeCode, plant, serial);

    if (!range.Found) {
        if (!decoder.BmwRanges.TypeCodeFound) return;
        if (leadingYear(result.ModelYear) <= 2020) {
            result.Note = "sequence not found in embedded ETK VIN ranges - verify VIN (data horizon ~MY2020)";
        }
        return;
    }

    char buffer[64];
    const bool monthKnown = range.Month >= 1 && range.Month <= 12;
    if (monthKnown) {
        std::snprintf(buffer, sizeof buffer, "%02d-%lld", static_cast<int>(range.Month),
                      static_cast<long long>(range.Year));
    } else {
        std::snprintf(buffer, sizeof buffer, "%lld (month unknown)", static_cast<long long>(range.Year));
    }
    // A damaged date code can give a year whose year-month does not fit.
    const int64_t yearMonth = range.Year * 100 + range.Month;
    if (monthKnown && yearMonth >= INT32_MIN && yearMonth <= INT32_MAX) {
        result.ProductionYearMonth = static_cast<int32_t>(yearMonth);
    }
    result.ProductionDate = std::string(buffer, strnlen(buffer, sizeof buffer)) + " [ETK";
    if (!range.Werk.empty()) result.ProductionDate += ", werk " + range.Werk;
    result.ProductionDate += "]";

    applyProductionDateRung(decoder, vin, range.Year, result);
}
