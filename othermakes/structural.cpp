// The structural decode of a 17-character VIN of a make without a deep
// decoder: positional fields, the registry's manufacturer, the model year
// and the vPIC patterns.
#include <utility>

#include "core/vin_core.h"
#include "tables/decoder.h"

namespace {
constexpr char NotDecoded[] = "Not decoded (make not supported)";
}

// Fills the positional fields and the model year first, because applyVpicPatterns reads
// r.ModelYear, r.YearAmbiguous and r.WMI.
DecodeResult Decoder::decodeStructural(const std::string& vin, const std::string& make, int32_t assertedYear) {
    DecodeResult r;
    r.Make = make;
    r.VIN = vin;
    r.Period = "17-char (structural decode)";
    r.WMI = vinSlice(vin, 1, 3);

    r.WMI_Desc = "Unknown manufacturer";
    r.VehicleType_Desc = NotDecoded;
    // Only a found entry replaces the defaults; a miss keeps "Unknown manufacturer" and
    // NotDecoded.
    WmiResult registry = lookupWmi(vin);
    if (registry.Found) {
        r.WMI_Desc = std::move(registry.ManufacturerName);
        if (!registry.CountryName.empty()) {
            r.WMI_Desc += " (";
            r.WMI_Desc += registry.CountryName;
            r.WMI_Desc += ')';
        }
        r.WMI_Desc += registry.SmallVolume ? " [vPIC, small-volume WMI 1-3+12-14]" : " [vPIC]";
        if (!registry.VehicleTypeName.empty()) r.VehicleType_Desc = std::move(registry.VehicleTypeName) + " [vPIC]";
    }

    r.GVWClass.clear();
    r.GVWClass_Desc = "N/A";
    r.Series = vinSlice(vin, 4, 7);
    r.Series_Desc = NotDecoded;
    r.Engine = vinSlice(vin, 8, 8);
    r.Engine_Desc = NotDecoded;
    r.CheckDigit = vinSlice(vin, 9, 9);
    r.ModelYearCode = vinSlice(vin, 10, 10);

    // A '0' in position 10 gives "Not encoded", whose leading digits read as 0, so
    // applyVpicPatterns returns before matching; "Unknown" likewise skips the vPIC step.
    if (vinCharAt(vin, 10) == '0') {
        r.ModelYear = "Not encoded";
        r.YearAmbiguous = false;
    } else {
        int32_t unused = 0;
        std::string year = decodeModelYear(vin, unused);
        if (year.empty()) {
            r.ModelYear = "Unknown";
            r.YearAmbiguous = false;
        } else {
            // Position 10 alone never settles the 30-year cycle here.
            r.ModelYear = std::move(year);
            r.YearAmbiguous = true;
        }
    }
    r.Plant = vinSlice(vin, 11, 11);

    // An asserted year replaces only an ambiguous decoded year; "Not encoded" and "Unknown" keep
    // their text.
    if (assertedYear != 0 && r.YearAmbiguous) {
        r.ModelYear = std::to_string(assertedYear);
        r.YearAmbiguous = false;
        r.YearFromOption = true;
    }

    // With an ambiguous year the two cycle years are walked together, and the pack may pick one
    // and clear YearAmbiguous.
    applyVpicPatterns(vin, r, false);
    // Written after the vPIC step, which fills VpicPlant only when a match was Found.
    r.Plant_Desc = r.VpicPlant.empty() ? std::string(NotDecoded) : r.VpicPlant + " [vPIC]";
    r.Sequence = vinSlice(vin, 12, 17);
    return r;
}
