// The model-year ladder. Position 10 names a year in each of two 30-year
// cycles; the cycle rung keeps the one the type code allows, and each later
// rung acts only while two years remain, settling it from one more source.
#include <string>

#include "bmw/steps.h"
#include "core/vin_core.h"

namespace {

// A code missing from the table or a text that does not parse gives 0, which the callers treat as
// no reading.
int32_t cycleYear(const StringMap& table, const std::string& code) {
    const std::string* text = table.find(code);
    int32_t year = 0;
    if (text == nullptr || !parseInt32(*text, year)) return 0;
    return year;
}

// Settles the year when exactly one of the two readings passes the test.
template <typename Test>
bool settleIfExactlyOne(const CycleReadings& readings, Test passes, const std::string& remark, DecodeResult& result) {
    // The result is changed only when the two tests disagree. For readings 1991 and 2021 with a
    // test passed only by 2021, ModelYear becomes "2021" followed by the remark.
    const bool first = passes(readings.First);
    const bool second = passes(readings.Second);
    if (first == second) return false;
    result.ModelYear = std::to_string(first ? readings.First : readings.Second) + remark;
    result.YearAmbiguous = false;
    return true;
}

}  // namespace

// The same position-10 character is looked up in both cycle tables, and either reading may be 0.
CycleReadings readCycleYears(const Decoder& decoder, const std::string& vin) {
    const std::string code = vinSlice(vin, 10, 10);
    CycleReadings readings;
    readings.First = cycleYear(decoder.ModelYears1980To2009, code);
    readings.Second = cycleYear(decoder.ModelYears2010To2039, code);
    return readings;
}

// Reads only the leading digits, so "2021 (resolved via ETK plant window)" gives 2021 and "1991 or
// 2021" gives 1991. Text that starts with a letter, such as "Unknown", gives 0.
int64_t leadingYear(const std::string& modelYear) {
    int64_t value = 0;
    for (char c : modelYear) {
        if (!isAsciiDigit(static_cast<unsigned char>(c))) break;
        // Far beyond any year; stops the sum before it could overflow.
        if (value > 100000000000LL) break;
        value = value * 10 + (c - '0');
    }
    return value;
}

void applyCycleRung(const Decoder& decoder, const std::string& vin, int32_t assertedYear, const BmwWorkingValues& work,
                    DecodeResult& result) {
    if (vinSlice(vin, 10, 10) == "0") {
        result.ModelYear = "Not encoded (European-market BMW)";
        result.YearAmbiguous = false;
        return;
    }
    const CycleReadings readings = readCycleYears(decoder, vin);
    std::string candidate;
    bool ambiguous = false;
    // With both readings 0, the candidate stays empty, so the year is "Unknown" and not ambiguous.
    if (readings.First != 0 || readings.Second != 0) {
        bool settled = false;
        if (work.Record != nullptr) {
            const TypeCodeInfo& info = *work.Record;
            // Exactly one reading inside the type code's year range settles the year. A range of
            // 2015-2022 with readings 1991 and 2021 gives "2021".
            const bool first = info.YearFrom <= readings.First && readings.First <= info.YearTo;
            const bool second = info.YearFrom <= readings.Second && readings.Second <= info.YearTo;
            if (first != second) {
                candidate = std::to_string(first ? readings.First : readings.Second);
                settled = true;
            }
        }
        if (!settled) {
            candidate = std::to_string(readings.First) + " or " + std::to_string(readings.Second);
            ambiguous = true;
        }
        // The asserted year replaces an unsettled pair without being checked against either
        // reading, and YearFromOption marks that it did.
        if (ambiguous && assertedYear != 0) {
            candidate = std::to_string(assertedYear);
            ambiguous = false;
            result.YearFromOption = true;
        }
    }
    result.ModelYear = candidate.empty() ? std::string("Unknown") : candidate;
    result.YearAmbiguous = ambiguous;
}

void applyProductionDateRung(const Decoder& decoder, const std::string& vin, int64_t productionYear,
                             DecodeResult& result) {
    // The readings are read again from the VIN, not parsed from the "A or B" text. A reading equal
    // to the production year or the year after it passes, so production in 2020 with readings 1991
    // and 2021 settles on 2021.
    if (result.YearAmbiguous) {
        const CycleReadings readings = readCycleYears(decoder, vin);
        settleIfExactlyOne(
            readings, [&](int64_t year) { return year == productionYear || year == productionYear + 1; },
            " (resolved via ETK production date)", result);
        return;
    }
    const int64_t stated = leadingYear(result.ModelYear);
    // The limit skips "Unknown" and other non-year text, which read as 0. This assignment replaces
    // any earlier note.
    if (stated > 1969 && stated != productionYear && stated != productionYear + 1) {
        result.Note = "model-year character says " + std::to_string(stated) + " but ETK production is " +
                      std::to_string(productionYear) + " - verify VIN";
    }
}

void applyPlantWindowRung(const Decoder& decoder, const std::string& vin, const BmwWorkingValues& work,
                          DecodeResult& result) {
    if (!result.YearAmbiguous) return;
    // The type code stays as written; only the plant letter is upper-cased.
    std::string key = work.TypeCode;
    for (char c : work.PlantLetter) {
        key += isAsciiLower(static_cast<unsigned char>(c)) ? static_cast<char>(c - 'a' + 'A') : c;
    }
    // The key is the type code followed by the plant letter. For a window of 2014-2019 with
    // readings 1990 and 2020, 2020 passes as one year past the end.
    const YearWindow* window = decoder.BmwCodePlantWindows.find(key);
    if (window == nullptr) return;
    const CycleReadings readings = readCycleYears(decoder, vin);
    // A model year one past the window's last year still fits.
    settleIfExactlyOne(
        readings,
        [&](int64_t year) { return window->YearFrom <= year && year <= static_cast<int64_t>(window->YearTo) + 1; },
        " (resolved via ETK plant window)", result);
}

// This is the last rung, and it runs after the vPIC step. A WMI in use since 2000 with readings
// 1991 and 2021 settles the year on 2021.
void applyWmiEraRung(const Decoder& decoder, const std::string& vin, const BmwWorkingValues& work,
                     DecodeResult& result) {
    if (!result.YearAmbiguous) return;
    const int32_t* since = decoder.BmwWmiInUseSince.find(work.Wmi);
    if (since == nullptr) return;
    const CycleReadings readings = readCycleYears(decoder, vin);
    settleIfExactlyOne(
        readings, [&](int64_t year) { return *since <= year; },
        " (resolved via WMI era: " + work.Wmi + " in use since " + std::to_string(*since) + ")", result);
}
