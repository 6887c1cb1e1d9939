/*
 * Maps position 10 to a model year, using position 7 to choose the 1980-2009 or 2010-2039 table.
 * isYearConsistent checks an asserted year against the same tables, and applyAssertedYear writes
 * that year into a result.
 */
#include "core/vin_core.h"
#include "tables/decoder.h"

// On any failure, year stays 0 and an empty string is returned. A letter at position 7 picks the
// 2010-2039 table. substr(9, 1) is position 10.
std::string Decoder::decodeModelYear(const std::string& vin, int32_t& year) const {
    year = 0;
    if (vin.size() != 17) return std::string();
    const StringMap& cycle =
        isAsciiAlpha(static_cast<unsigned char>(vin[6])) ? ModelYears2010To2039 : ModelYears1980To2009;
    const std::string* text = cycle.find(std::string_view(vin).substr(9, 1));
    if (!text) return std::string();
    int32_t value = 0;
    if (!parseInt32(*text, value)) return std::string();
    year = value;
    return *text;
}

// Other lengths always count as consistent. Here the year itself picks the table instead of
// position 7. Example: 2017 is looked up in the 2010-2039 table and holds only if position 10 maps
// to 2017.
bool Decoder::isYearConsistent(const std::string& vin, int32_t year) const {
    if (vin.size() != 17) return true;
    if (year < 1980 || year > 2039) return false;
    const StringMap& cycle = year >= 2010 ? ModelYears2010To2039 : ModelYears1980To2009;
    const std::string* text = cycle.find(std::string_view(vin).substr(9, 1));
    if (!text) return false;
    int32_t value = 0;
    return parseInt32(*text, value) && value == year;
}

// Does nothing for year 0 or a length other than 17. A ModelYear already marked as from the option
// is kept, and any ambiguity is cleared.
void applyAssertedYear(DecodeResult& result, const std::string& vin, int32_t year) {
    if (year == 0 || vin.size() != 17) return;
    result.ModelYearCode = std::string(1, vin[9]);
    if (!result.YearFromOption) result.ModelYear = std::to_string(year);
    result.YearAmbiguous = false;
    result.YearFromOption = true;
}
