/*
 * Decodes the two pre-1999 positional Ford schemes, 1981-1986 and 1987-1996, through one shared
 * routine. Each Decoder method packs its period label and its four period-specific tables into a
 * PeriodTables and passes it with the decoder to decodePre1999. That routine also reads the
 * decoder's common WMI, vehicle-type and GVW-class tables. Each described field is a fixed slice
 * of the VIN looked up in one table, with "Unknown" on a miss.
 */
#include "core/vin_core.h"
#include "ford/ford_helpers.h"
#include "tables/decoder.h"

namespace {

// The four tables in which the two pre-1999 schemes differ.
struct PeriodTables {
    const char* Period;
    // References, not copies: a PeriodTables must not outlive the decoder whose tables it names.
    const StringMap& Series;
    const StringMap& Engines;
    const StringMap& ModelYears;
    const StringMap& Plants;
};

// One procedure for both schemes. The model year comes from the period's own
// letter table, never from the 30-year cycles; positions 1-2 only form the WMI.
DecodeResult decodePre1999(const Decoder& d, const PeriodTables& p, const std::string& vin) {
    DecodeResult r;
    r.Period = p.Period;
    r.VIN = vin;
    r.WMI = vinSlice(vin, 1, 2);
    r.WMI_Desc = lookupFordText(d.FordWmis1981To1996, r.WMI, "Unknown");
    r.VehicleType = vinSlice(vin, 3, 3);
    r.VehicleType_Desc = lookupFordText(d.FordVehicleTypes, r.VehicleType, "Unknown");
    r.GVWClass = vinSlice(vin, 4, 4);
    r.GVWClass_Desc = lookupFordText(d.FordGvwClasses1981To1996, r.GVWClass, "Unknown");
    // Decided by the GVW code alone; the year letter is still decoded from the period table.
    r.YearAmbiguous = isHeavyGvwrCode(r.GVWClass);
    r.Series = vinSlice(vin, 5, 7);
    r.Series_Desc = lookupFordText(p.Series, r.Series, "Unknown");
    r.Engine = vinSlice(vin, 8, 8);
    r.Engine_Desc = lookupFordText(p.Engines, r.Engine, "Unknown");
    r.CheckDigit = vinSlice(vin, 9, 9);
    r.ModelYearCode = vinSlice(vin, 10, 10);
    r.ModelYear = lookupFordText(p.ModelYears, r.ModelYearCode, "Unknown");
    r.Plant = vinSlice(vin, 11, 11);
    r.Plant_Desc = lookupFordText(p.Plants, r.Plant, "Unknown");
    // vinSlice clips, so a text shorter than 12 characters gives an empty serial.
    r.Sequence = vinSlice(vin, 12, vin.size());
    return r;
}

}  // namespace

DecodeResult Decoder::decodeFord1981To1986(const std::string& vin) const {
    const PeriodTables p{"1981-1986", FordSeries1981To1986, FordEngines1981To1986, FordModelYears1981To1986,
                         FordPlants1981To1986};
    return decodePre1999(*this, p, vin);
}

DecodeResult Decoder::decodeFord1987To1996(const std::string& vin) const {
    const PeriodTables p{"1987-1996 (including 1997-98 F250 HD and F350)", FordSeries1987To1996,
                         FordEngines1987To1996, FordModelYears1987To1996, FordPlants1987To1996};
    return decodePre1999(*this, p, vin);
}
