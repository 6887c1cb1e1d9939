/*
 * Ford VINs of the 1980, 1981-1986, 1987-1996 and 1999+ schemes go through decodeVin, and every
 * descriptive field is compared with an expected text. Later tests call the per-scheme decoders
 * directly to show where their tables differ. All tests share one Decoder and never add entries,
 * so its Ford tables come from construction, and the last test checks that decoding leaves their
 * sizes unchanged. Table misses show as fixed texts such as Unknown, Unknown Ford series or Engine
 * spec code not decoded.
 */
#include <gtest/gtest.h>

#include <string>

#include "tables/decoder.h"

namespace {

// As a function-local static, the Decoder is built on the first call and reused by every test
// here.
Decoder& decoder() {
    static Decoder d;
    return d;
}

// Four T engine texts are joined with " | " in table row order; two truck cases expect this same
// text.
const char* const TruckT =
    "3.5L, GTDI V-6 FFV/Gasoline, Ford, 450 N.BHP | 6.7L, V-8 Diesel, Ford, 440 N.BHP | "
    "3.5L, GTDI V-6 Gasoline, Ford, 365 N.BHP | 3.5L, GTDI V-6 FFV/Gasoline, Ford, 320/310 N.BHP";

// One VIN through the dispatcher. A null expectation is not checked.
struct VinCase {
    const char* note;
    const char* vin;
    // The asserted year passed to decodeVin, or 0 for none.
    int32_t year;
    // The Period text, which names the scheme the dispatcher chose.
    const char* period;
    // Two characters for the pre-1999 schemes, three from 1999, and empty for 11 characters.
    const char* wmi;
    const char* wmiDesc;
    const char* vehicleTypeDesc;
    // Empty for passenger cars, whose class text reads N/A.
    const char* gvwClass;
    const char* gvwDesc;
    // One of only two fields the test checks for null; the other pointers are compared as they
    // are.
    const char* seriesDesc;
    const char* engineDesc;
    const char* modelYear;
    const char* plantDesc;
    // The last six VIN characters, on every scheme.
    const char* sequence;
    // Set for heavy GVWR classes on non-car types, as K, 3, 6 and L show; passenger cars stay
    // unflagged even with class 8.
    bool yearAmbiguous;
    bool yearFromOption;
};

// 2FDKF36M9PCA00001 has P at position 10 and 6 at position 7, so it decodes to 1993 and the
// 1987-1996 scheme. Asserting 2023, the other year of P, moves it to the 1999 scheme, sets
// YearFromOption and leaves YearAmbiguous false. Engines are looked up in the car table for car
// types and in the truck table otherwise, so type 5, which has no row, uses the truck table.
const VinCase Cases[] = {
    {"11 characters: 1980 scheme, two-engine letter", "F15HKA12345", 0, "1980", "", "", "", "", "",
     "F150 - 2 Wheel Drive", "V8 - 351cid - 2BBL carb - 1973-80 | V8 - 390cid - 2BBL carb - 1973-76", "",
     "Kansas City, MO", "A12345", false, false},
    {"11 characters: an asserted year changes nothing", "X26YBB00042", 2023, "1980", "", "", "", "", "",
     "F250 - 4 Wheel Drive Super Cab", "V8 - 360cid - 2BBL carb - 1973-76", "", "Oakville, Ontario, Canada",
     "B00042", false, false},
    {"11 characters: every table misses", "F16CZ000001", 0, "1980", "", "", "", "", "", "Unknown", "Unknown", "",
     "Unknown", "000001", false, false},
    {"year 1984 from position 10: 1981-1986 scheme", "1FTEF15Y0ENA12345", 0, "1981-1986", "1F",
     "Ford Motor Company USA", "Ford / Lincoln, Truck (Completed Vehicle)", "E", "6,001 to 7,000 pounds F150 F250",
     "F150 - 2 Wheel Drive Standard Cab", "6Cyl 300 CID 4.9 Liter 1BBL Carb 1983-86", "1984", "Norfolk, VA",
     "A12345", false, false},
    {"1981-1986: F10 and St. Louis exist only here", "1FTCF10F1BZA00001", 0, "1981-1986", "1F",
     "Ford Motor Company USA", "Ford / Lincoln, Truck (Completed Vehicle)", "C", "4,001 to 5,000 pounds F100 F150",
     "F100 - 2 Wheel Drive (1981-83 only)", "V8 302 CID 5.0 Liter 2BBL Carb 1981-84", "1981", "St. Louis, MO",
     "A00001", false, false},
    {"year 1993, heavy class K: 1987-1996 scheme, year flagged", "2FDKF36M9PCA00001", 0,
     "1987-1996 (including 1997-98 F250 HD and F350)", "2F", "Ford Motor Company Canada",
     "Ford / Lincoln, Incomplete Vehicle", "K", "10,001 to 14,000 pounds F350", "F350 - 4 Wheel Drive Standard Cab",
     "V8 7.3 Liter Diesel 1988-1994", "1993", "Oakville, Ontario, Canada", "A00001", true, false},
    {"same VIN, --year 2023 (consistent): 1999 scheme, flag cleared", "2FDKF36M9PCA00001", 2023, "1999+", "2FD",
     "Ford Motor Company of Canada, Ltd.", "Ford / Lincoln, Incomplete Vehicle", "K", "Unknown",
     "F-Series Super Duty, F-350, DRW, Regular Cab Truck",
     "3.7L, 6V V-6 Gasoline, Ford, 275 N.BHP", "2023", "Ontario Truck: Oakville, Ontario", "A00001", false, true},
    {"1987-1996 with year 1998 and W26", "1FTHW26H1WKA00001", 0, "1987-1996 (including 1997-98 F250 HD and F350)",
     "1F", "Ford Motor Company USA", "Ford / Lincoln, Truck (Completed Vehicle)", "H",
     "8,501 to 9,000 pounds F250 HD F350", "F250 - 4 Wheel Drive Crew Cab",
     "V8 5.8 Liter 4BBL Carb 1987 / EFI 1988-1993 / MFI 1994-1998", "1998", "Kansas City, MO", "A00001", false,
     false},
    {"passenger car 2018: no GVWR class, car engine table", "1FA6P8CF0J5123456", 0, "1999+", "1FA",
     "Ford Motor Company, USA", "Ford, Passenger Car", "", "N/A (passenger car)", "Mustang GT, Coupe, 2-Dr. Sedan",
     "5.0L, 4V V-8 Gasoline, Ford, 460 N.BHP Prem", "2018", "Flat Rock Assembly Plant (AAI): Flat Rock, MI",
     "123456", false, false},
    {"truck: four T engines in their order", "1FTEW1CT3GF123456", 0, "1999+", "1FT", "Ford Motor Company, USA",
     "Ford / Lincoln, Truck (Completed Vehicle)", "E", "6,001 to 7,000 pounds", "F-Series, F-150, 4X2, SuperCrew Truck",
     TruckT, "2016", "Dearborn: Dearborn, Michigan", "123456", false, false},
    {"truck with heavy class 3: year flagged", "1FT3W2AT4HE123456", 0, "1999+", "1FT", "Ford Motor Company, USA",
     "Ford / Lincoln, Truck (Completed Vehicle)", "3", "10,001 to 14,000 pounds",
     "F-Series, F-250, 4X2, Crew Cab - SRW Truck / IV", TruckT, "2017", "Kentucky Truck: Louisville, Kentucky",
     "123456", true, false},
    {"car with heavy-looking class 8: never flagged", "1FA8P8CF0J5123456", 0, "1999+", "1FA", "Ford Motor Company, USA",
     "Ford, Passenger Car", "", "N/A (passenger car)", "Mustang GT, Coupe, 2-Dr. Sedan",
     "5.0L, 4V V-8 Gasoline, Ford, 460 N.BHP Prem", "2018", "Flat Rock Assembly Plant (AAI): Flat Rock, MI",
     "123456", false, false},
    {"misses: series, engine (car has no A), plant S, year Z", "1FA6P8AA0ZS123456", 0, "1999+", "1FA",
     "Ford Motor Company, USA", "Ford, Passenger Car", "", "N/A (passenger car)", "Unknown Ford series",
     "Engine spec code not decoded", "Unknown", "Unknown", "123456", false, false},
    {"car engine code only the truck table holds", "1FA6P8C50J0123456", 0, "1999+", "1FA", "Ford Motor Company, USA",
     "Ford, Passenger Car", "", "N/A (passenger car)", "Mustang GT, Coupe, 2-Dr. Sedan",
     "Engine spec code not decoded", "2018", "Detroit Empowerment Zone: Detroit, MI", "123456", false, false},
    {"truck engine code only the car table holds; class J unknown", "1FTJW1CF3GF123456", 0, "1999+", "1FT",
     "Ford Motor Company, USA", "Ford / Lincoln, Truck (Completed Vehicle)", "J", "Unknown",
     "F-Series, F-150, 4X2, SuperCrew Truck", "Engine spec code not decoded", "2016", "Dearborn: Dearborn, Michigan",
     "123456", false, false},
    {"vehicle type 5 has no row: not a car", "1F5EW1CC3GF123456", 0, "1999+", "1F5", "Unknown", "Unknown", "E",
     "6,001 to 7,000 pounds", "F-Series, F-150, 4X2, SuperCrew Truck", "6.7L, V-8 Diesel, Ford, 270/675 N.BHP",
     "2016", "Dearborn: Dearborn, Michigan", "123456", false, false},
    {"position 10 A with a digit at 7: year 1980 goes to the 1999 decoder", "1FAFP4041AF123456", 0, "1999+", "1FA",
     "Ford Motor Company, USA", "Ford, Passenger Car", "", "N/A (passenger car)", "Mustang Base, 2-Dr. Coupe",
     "Engine spec code not decoded", "1980", "Dearborn: Dearborn, Michigan", "123456", false, false},
    {"car engine C: both car texts in row order", "1FA6P8CC0J5123456", 0, "1999+", "1FA",
     "Ford Motor Company, USA", "Ford, Passenger Car", "", "N/A (passenger car)", "Mustang GT, Coupe, 2-Dr. Sedan",
     "3.0L, V6 Gasoline, Ford, 350 N.BHP w/Prem - FWD,400 N.BHP w/Prem - AWD | 3.0L, GTDI V6 Gasoline, Ford, 400 N.BHP",
     "2018", "Flat Rock Assembly Plant (AAI): Flat Rock, MI", "123456", false, false},
    {"same with type T: the one truck text of C, heavy class 6", "1FT6P8CC0J5123456", 0, "1999+", "1FT",
     "Ford Motor Company, USA", "Ford / Lincoln, Truck (Completed Vehicle)", "6", "19,501 to 26,000 pounds",
     "Mustang GT, Coupe, 2-Dr. Sedan", "6.7L, V-8 Diesel, Ford, 270/675 N.BHP", "2018",
     "Flat Rock Assembly Plant (AAI): Flat Rock, MI", "123456", true, false},
    {"WMI 1ZW is Ford; type W is a passenger car", "1ZWFP8CF0J5123456", 0, "1999+", "1ZW",
     "Auto Alliance International, Inc.", "Mercury, Passenger Car", "", "N/A (passenger car)",
     "Mustang GT, Coupe, 2-Dr. Sedan", "5.0L, 4V V-8 Gasoline, Ford, 460 N.BHP Prem", "2018",
     "Flat Rock Assembly Plant (AAI): Flat Rock, MI", "123456", false, false},
    {"WMI NM0 is Ford; class L is heavy in any scheme", "NM0LS6E40E1123456", 0, "1999+", "NM0",
     "Ford Motor Company, Europe", "Ford, Truck (Completed Vehicle) (Europe)", "L", "Unknown",
     "Transit Connect XL, Short Wheelbase, Van", "3.5L, GTDI V-6 Gasoline, Ford, 375 N.BHP", "2014",
     "Valencia Assembly Plant; Valencia, Spain", "123456", true, false},
};

// Every VIN must come out as Ford, whatever its scheme.
TEST(FordDecoding, VinsOfEverySchemeDecodeThroughTheDispatcher) {
    for (const VinCase& c : Cases) {
        DecodeResult r = decoder().decodeVin(c.vin, c.year);
        // The trace tags each failure with the case note and VIN, since all cases share one loop.
        SCOPED_TRACE(std::string(c.note) + " " + c.vin);
        EXPECT_EQ(r.Make, "Ford");
        EXPECT_EQ(r.VIN, c.vin);
        EXPECT_EQ(r.Period, c.period);
        EXPECT_EQ(r.WMI, c.wmi);
        EXPECT_EQ(r.WMI_Desc, c.wmiDesc);
        EXPECT_EQ(r.VehicleType_Desc, c.vehicleTypeDesc);
        EXPECT_EQ(r.GVWClass, c.gvwClass);
        EXPECT_EQ(r.GVWClass_Desc, c.gvwDesc);
        if (c.seriesDesc) {
            EXPECT_EQ(r.Series_Desc, c.seriesDesc);
        }
        EXPECT_EQ(r.Engine_Desc, c.engineDesc);
        if (c.modelYear) {
            EXPECT_EQ(r.ModelYear, c.modelYear);
        }
        EXPECT_EQ(r.Plant_Desc, c.plantDesc);
        EXPECT_EQ(r.Sequence, c.sequence);
        EXPECT_EQ(r.YearAmbiguous, c.yearAmbiguous);
        EXPECT_EQ(r.YearFromOption, c.yearFromOption);
    }
}

// Code fields copy raw VIN characters even where lookups miss. For 11 characters, Series is
// positions 1-3, Engine 4 and Plant 5, with no check digit or year code. For 17 characters,
// VehicleType is position 3, Series 5-7, Engine 8, CheckDigit 9, ModelYearCode 10 and Plant 11.
TEST(FordDecoding, CodeFieldsKeepTheVinCharactersOnEveryScheme) {
    DecodeResult a = decoder().decodeVin("F16CZ000001", 0);
    EXPECT_EQ(a.Series, "F16");
    EXPECT_EQ(a.Engine, "C");
    EXPECT_EQ(a.Plant, "Z");
    EXPECT_EQ(a.CheckDigit, "");
    EXPECT_EQ(a.ModelYearCode, "");
    EXPECT_EQ(a.CheckDigitStatus, "NA");
    EXPECT_EQ(a.CheckDigitExpected, "");

    DecodeResult b = decoder().decodeVin("1FTEF15Y0ENA12345", 0);
    EXPECT_EQ(b.VehicleType, "T");
    EXPECT_EQ(b.Series, "F15");
    EXPECT_EQ(b.Engine, "Y");
    EXPECT_EQ(b.CheckDigit, "0");
    EXPECT_EQ(b.ModelYearCode, "E");
    EXPECT_EQ(b.Plant, "N");

    DecodeResult c = decoder().decodeVin("1FA6P8AA0ZS123456", 0);
    EXPECT_EQ(c.VehicleType, "A");
    EXPECT_EQ(c.Series, "P8A");
    EXPECT_EQ(c.Engine, "A");
    EXPECT_EQ(c.ModelYearCode, "Z");
    EXPECT_EQ(c.Plant, "S");
}

// Run directly on one VIN, both decoders share the WMI and GVWR texts but give different series,
// engine, year and plant texts. W26 and year W exist only from 1987, and plant Z only before it.
TEST(FordDecoding, BothPre1999SchemesDifferOnlyInTheirPeriodTables) {
    const std::string vin = "1FTEW26H1WZA00001";
    DecodeResult early = decoder().decodeFord1981To1986(vin);
    DecodeResult late = decoder().decodeFord1987To1996(vin);
    EXPECT_EQ(early.WMI_Desc, late.WMI_Desc);
    EXPECT_EQ(early.GVWClass_Desc, late.GVWClass_Desc);
    EXPECT_EQ(early.Series_Desc, "Unknown");  // W26 only from 1987
    EXPECT_EQ(late.Series_Desc, "F250 - 4 Wheel Drive Crew Cab");
    EXPECT_EQ(early.Engine_Desc, "V8 351W CID 5.8 Liter 4BBL Carb 1984-86");
    EXPECT_EQ(late.Engine_Desc, "V8 5.8 Liter 4BBL Carb 1987 / EFI 1988-1993 / MFI 1994-1998");
    EXPECT_EQ(early.ModelYear, "Unknown");  // W is no 1981-1986 letter
    EXPECT_EQ(late.ModelYear, "1998");
    EXPECT_EQ(early.Plant_Desc, "St. Louis, MO");
    EXPECT_EQ(late.Plant_Desc, "Unknown");
}

// The pre-1999 WMI is the first two characters, so position 3 is the vehicle type: 3 has its own
// text even though WMI 3F is unknown. The heavy flag follows position 4 alone, as 1F5M shows with
// an unknown type.
TEST(FordDecoding, Pre1999HeavyFlagFollowsPositionFourAloneAndWmiHasTwoCharacters) {
    DecodeResult r = decoder().decodeFord1987To1996("3F33F36M9PCA00001");
    EXPECT_EQ(r.WMI, "3F");
    EXPECT_EQ(r.WMI_Desc, "Unknown");
    EXPECT_EQ(r.VehicleType_Desc, "Mazda / Mercury / Nissan , Incomplete Vehicle");
    EXPECT_EQ(r.GVWClass_Desc, "Unknown");
    EXPECT_TRUE(r.YearAmbiguous);  // "3" is heavy in the later scheme; one set serves both
    DecodeResult s = decoder().decodeFord1987To1996("1F5MF36M9PCA00001");
    EXPECT_EQ(s.VehicleType_Desc, "Unknown");
    EXPECT_EQ(s.GVWClass_Desc, "16,001 to 19,500 pounds F350");
    EXPECT_TRUE(s.YearAmbiguous);
}

// A WMI missing from the table only blanks its own texts, and the other positions still decode.
// This direct call skips the dispatcher's check-digit and year steps, so those fields keep their
// defaults.
TEST(FordDecoding, UnlistedWmiStillDecodesTheRestFrom1999) {
    DecodeResult r = decoder().decodeFord1999("1FXEW1CT3GF123456");
    EXPECT_EQ(r.WMI, "1FX");
    EXPECT_EQ(r.WMI_Desc, "Unknown");
    EXPECT_EQ(r.VehicleType_Desc, "Unknown");  // X is no type code, and no car
    EXPECT_EQ(r.GVWClass_Desc, "6,001 to 7,000 pounds");
    EXPECT_EQ(r.Series_Desc, "F-Series, F-150, 4X2, SuperCrew Truck");
    EXPECT_EQ(r.Make, "Ford");
    EXPECT_EQ(r.CheckDigitStatus, "NA");  // judged by the dispatcher, not here
    EXPECT_EQ(r.CheckDigitExpected, "");
    EXPECT_FALSE(r.YearFromOption);
}

// Looking up missing keys must not add entries: both table sizes stay the same and P8A stays
// absent, so repeated decodes give the same misses.
TEST(FordDecoding, RepeatedDecodesGiveEqualRecordsAndLeaveTablesUnchanged) {
    Decoder& d = decoder();
    const size_t seriesBefore = d.FordSeriesFrom1999.size();
    const size_t plantsBefore = d.FordPlantsFrom1999.size();
    for (int i = 0; i < 3; ++i) {
        DecodeResult r = d.decodeFord1999("1FA6P8AA0ZS123456");
        EXPECT_EQ(r.Series_Desc, "Unknown Ford series");
        EXPECT_EQ(r.Plant_Desc, "Unknown");
    }
    EXPECT_EQ(d.FordSeriesFrom1999.size(), seriesBefore);
    EXPECT_EQ(d.FordPlantsFrom1999.size(), plantsBefore);
    EXPECT_FALSE(d.FordSeriesFrom1999.contains("P8A"));
}

}  // namespace
