/*
 * Decodes one VIN: it checks the format, detects the make and picks that make's decoder, then
 * applies the shared check digit and any asserted year.
 */
#include "core/vin_core.h"
#include "tables/decoder.h"

DecodeResult Decoder::decodeVin(const std::string& vin, int32_t assertedYear) {
    // An invalid result carries only Period and VIN, with every other field at its default.
    if (!isValidVinFormat(vin)) {
        DecodeResult invalid;
        invalid.Period = "Invalid";
        invalid.VIN = vin;
        return invalid;
    }
    std::string make = detectMake(vin);
    DecodeResult result;
    bool ford = false;
    if (make == "BMW") {
        result = decodeBmw(vin, assertedYear);
    } else if (make == "Ford") {
        ford = true;
        // An 11-character VIN reaches this point only as Ford, because detectMake returns Ford for
        // every length other than 17.
        if (vin.size() == 11) {
            result = decodeFord1980(vin);
        } else {
            // An asserted year wins over position 10. If no year decodes, fordYear stays 0 and the
            // 1999+ decoder runs. Example: an asserted 1997 picks the 1987-1996 decoder, whose
            // range here runs to 1998.
            int32_t fordYear = assertedYear;
            if (fordYear == 0) decodeModelYear(vin, fordYear);
            if (fordYear >= 1981 && fordYear <= 1986) {
                result = decodeFord1981To1986(vin);
            } else if (fordYear >= 1987 && fordYear <= 1998) {
                result = decodeFord1987To1996(vin);
            } else {
                result = decodeFord1999(vin);
            }
        }
    } else {
        result = decodeStructural(vin, make, assertedYear);
    }
    // Only Ford-decoded results are forced to Ford; the structural decode keeps the make it was
    // given.
    if (ford) result.Make = "Ford";
    // Both run after the make decoder so their fields overwrite it. The asserted year comes last
    // so it overrides the decoded year.
    applyCheckDigit(result, vin);
    applyAssertedYear(result, vin, assertedYear);
    return result;
}
