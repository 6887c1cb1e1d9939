#include "core/vin_core.h"
#include "ford/ford_helpers.h"
#include "tables/decoder.h"

// The 11-character 1980 VIN: series (1-3), engine (4), plant (5), serial
// (6-11). It has no WMI, check digit or year character, so those stay empty.
DecodeResult Decoder::decodeFord1980(const std::string& vin) const {
    DecodeResult r;
    r.Period = "1980";
    r.VIN = vin;
    r.Series = vinSlice(vin, 1, 3);
    r.Series_Desc = lookupFordText(FordSeries1980, r.Series, "Unknown");
    r.Engine = vinSlice(vin, 4, 4);
    r.Engine_Desc = joinDistinctValues(FordEngines1980, r.Engine);
    if (r.Engine_Desc.empty()) r.Engine_Desc = "Unknown";
    r.Plant = vinSlice(vin, 5, 5);
    r.Plant_Desc = lookupFordText(FordPlants1980, r.Plant, "Unknown");
    r.Sequence = vinSlice(vin, 6, vin.size());
    return r;
}
