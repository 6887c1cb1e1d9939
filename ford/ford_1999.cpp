#include "core/vin_core.h"
#include "ford/ford_helpers.h"
#include "tables/decoder.h"

namespace {

// Position-3 codes of passenger cars. Built on first use; the static is
// destroyed at normal exit. A failed build leaves it unbuilt for a later call.
const IntMap& passengerTypeCodes() {
    static const IntMap codes = [] {
        static const IntRow rows[] = {{"A", 1}, {"N", 1}, {"E", 1}, {"W", 1}, {"1", 1}};
        IntMap m;
        buildIntMap(m, {rows, sizeof rows / sizeof rows[0]});
        return m;
    }();
    return codes;
}

}  // namespace

// The scheme from 1999 on (also the fallback for a Ford VIN whose year is
// 1980 or unreadable). Passenger cars differ in three places: no GVWR class,
// the car engine table, and never an ambiguous year.
DecodeResult Decoder::decodeFord1999(const std::string& vin) const {
    DecodeResult r;
    r.Period = "1999+";
    r.VIN = vin;
    r.WMI = vinSlice(vin, 1, 3);
    r.WMI_Desc = lookupFordText(FordWmis, r.WMI, "Unknown");
    r.VehicleType = vinSlice(vin, 3, 3);
    r.VehicleType_Desc = lookupFordText(FordVehicleTypes, r.VehicleType, "Unknown");
    const bool passengerCar = passengerTypeCodes().contains(r.VehicleType);
    const std::string classKey = vinSlice(vin, 4, 4);
    if (passengerCar) {
        r.GVWClass.clear();
        r.GVWClass_Desc = "N/A (passenger car)";
    } else {
        r.GVWClass = classKey;
        r.GVWClass_Desc = lookupFordText(FordGvwClassesFrom1999, classKey, "Unknown");
    }
    r.CheckDigit = vinSlice(vin, 9, 9);
    r.ModelYearCode = vinSlice(vin, 10, 10);
    int32_t yearNumber = 0;
    r.ModelYear = decodeModelYear(vin, yearNumber);
    if (r.ModelYear.empty()) r.ModelYear = "Unknown";
    r.YearAmbiguous = !passengerCar && isHeavyGvwrCode(classKey);
    r.Plant = vinSlice(vin, 11, 11);
    r.Plant_Desc = lookupFordText(FordPlantsFrom1999, r.Plant, "Unknown");
    r.Sequence = vinSlice(vin, 12, vin.size());
    r.Series = vinSlice(vin, 5, 7);
    r.Series_Desc = lookupFordText(FordSeriesFrom1999, r.Series, "Unknown Ford series");
    r.Engine = vinSlice(vin, 8, 8);
    r.Engine_Desc = joinDistinctValues(passengerCar ? FordCarEnginesFrom1999 : FordTruckEnginesFrom1999, r.Engine);
    if (r.Engine_Desc.empty()) r.Engine_Desc = "Engine spec code not decoded";
    return r;
}
