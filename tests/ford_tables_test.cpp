#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ford/ford_helpers.h"
#include "tables/decoder.h"

namespace {

const Decoder& decoder() {
    static const Decoder d;
    return d;
}

TEST(FordTables, EveryTableHoldsExactlyItsRows) {
    const Decoder& d = decoder();
    struct Case {
        const char* name;
        size_t got;
        size_t want;
    } cases[] = {
        {"FordSeries1980", d.FordSeries1980.size(), 15},
        {"FordEngines1980 keys", d.FordEngines1980.keyCount(), 12},
        {"FordEngines1980 values", d.FordEngines1980.valueCount(), 13},
        {"FordPlants1980", d.FordPlants1980.size(), 14},
        {"FordWmis1981To1996", d.FordWmis1981To1996.size(), 2},
        {"FordVehicleTypes", d.FordVehicleTypes.size(), 19},
        {"FordGvwClasses1981To1996", d.FordGvwClasses1981To1996.size(), 12},
        {"FordSeries1981To1986", d.FordSeries1981To1986.size(), 16},
        {"FordEngines1981To1986", d.FordEngines1981To1986.size(), 12},
        {"FordModelYears1981To1986", d.FordModelYears1981To1986.size(), 6},
        {"FordPlants1981To1986", d.FordPlants1981To1986.size(), 6},
        {"FordSeries1987To1996", d.FordSeries1987To1996.size(), 16},
        {"FordEngines1987To1996", d.FordEngines1987To1996.size(), 10},
        {"FordModelYears1987To1996", d.FordModelYears1987To1996.size(), 12},
        {"FordPlants1987To1996", d.FordPlants1987To1996.size(), 7},
        {"FordGvwClassesFrom1999", d.FordGvwClassesFrom1999.size(), 14},
        {"FordCarEnginesFrom1999 keys", d.FordCarEnginesFrom1999.keyCount(), 18},
        {"FordCarEnginesFrom1999 values", d.FordCarEnginesFrom1999.valueCount(), 20},
        {"FordTruckEnginesFrom1999 keys", d.FordTruckEnginesFrom1999.keyCount(), 23},
        {"FordTruckEnginesFrom1999 values", d.FordTruckEnginesFrom1999.valueCount(), 33},
        {"FordPlantsFrom1999", d.FordPlantsFrom1999.size(), 25},
        {"FordWmis", d.FordWmis.size(), 51},
    };
    for (const Case& c : cases) EXPECT_EQ(c.got, c.want) << c.name;
}

// Every engine code that carries more than one value, with the joined text it
// must yield; a later row goes after the first value while the table holds at
// most 20 rows and before it from 21 on.
TEST(FordEngineTables, MultiValueCodesJoinInTheirFixedOrder) {
    const Decoder& d = decoder();
    struct Case {
        const StringMultimap& table;
        const char* code;
        const char* joined;
    } cases[] = {
        // rows 7 and 9: both early, source order
        {d.FordEngines1980, "H", "V8 - 351cid - 2BBL carb - 1973-80 | V8 - 390cid - 2BBL carb - 1973-76"},
        // table of 20 rows: every repeat is early
        {d.FordCarEnginesFrom1999, "C",
         "3.0L, V6 Gasoline, Ford, 350 N.BHP w/Prem - FWD,400 N.BHP w/Prem - AWD | "
         "3.0L, GTDI V6 Gasoline, Ford, 400 N.BHP"},
        {d.FordCarEnginesFrom1999, "P", "2.7L, V6 Gasoline, Ford, 325 N.BHP | 2.7L, DOHC V6 Gasoline, Ford, 335 N.BHP"},
        // rows 12, 13, 14 come back 12, 14, 13
        {d.FordTruckEnginesFrom1999, "H",
         "2.3L, Ti-VCT 4V Gasoline, Ford, TBD | 2.3L, GTDI I-4 Gasoline, Lincoln, 275 N.BHP | "
         "2.3L, Ti-VCT I-4 Gasoline, Ford, 270 N.BHP"},
        // third row arrives when the table holds exactly 20: still after the first
        {d.FordTruckEnginesFrom1999, "P",
         "2.7L, GTDI V-6 Gasoline, Ford, 315 N.BHP w/Prem | 2.7L, GTDI V-6 Gasoline, Ford, TBD | "
         "2.7L, 4V V-6 Gasoline, Ford, 325 N.BHP"},
        // second row arrives at 32: goes first
        {d.FordTruckEnginesFrom1999, "R",
         "3.7L, Ti-VCT V6 Gasoline, Ford, 303 N.BHP | 3.7L, Ti-VCT V-6 Gasoline, Ford, 304 N.BHP"},
        // rows 23-26 all late: newest first
        {d.FordTruckEnginesFrom1999, "T",
         "3.5L, GTDI V-6 FFV/Gasoline, Ford, 450 N.BHP | 6.7L, V-8 Diesel, Ford, 440 N.BHP | "
         "3.5L, GTDI V-6 Gasoline, Ford, 365 N.BHP | 3.5L, GTDI V-6 FFV/Gasoline, Ford, 320/310 N.BHP"},
        // rows 29-31 all late: newest first
        {d.FordTruckEnginesFrom1999, "Y",
         "6.8L, 3V V-10 Gasoline Ford, 362@4750rpm N.BHP | 6.8L, V-10 Gas/Gaseous Prep, Ford, 320/460 N.BHP | "
         "6.8L, 3V V-10 Gasoline, Ford, 362 N.BHP"},
        // single-value codes come back unchanged, without a separator
        {d.FordTruckEnginesFrom1999, "C", "6.7L, V-8 Diesel, Ford, 270/675 N.BHP"},
        {d.FordEngines1980, "E", "6 Cyl 300 CID 4.9 Liter 1BBL Carburetor"},
        // absent codes give the empty text
        {d.FordEngines1980, "K", ""},
        {d.FordEngines1980, "", ""},
        {d.FordCarEnginesFrom1999, "A", ""},
        {d.FordTruckEnginesFrom1999, "h", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(Decoder::joinDistinctValues(c.table, c.code), c.joined) << c.code;
}

TEST(JoinDistinctValues, EqualValuesAreTakenOnceAndNearlyEqualOnesBoth) {
    const StringRow rows[] = {{"K", "v8"}, {"K", "v8"}, {"K", "V8"}, {"K", "v8 "}, {"E", ""}, {"E", ""}};
    StringMultimap m;
    buildStringMultimap(m, {rows, sizeof rows / sizeof rows[0]});
    // K comes back as rows 0, 3, 2, 1; row 1 equals row 0 and is dropped
    EXPECT_EQ(Decoder::joinDistinctValues(m, "K"), "v8 | v8  | V8");
    EXPECT_EQ(Decoder::joinDistinctValues(m, "E"), "");
    EXPECT_EQ(Decoder::joinDistinctValues(StringMultimap{}, "K"), "");
}

TEST(HeavyGvwrCode, OnlyTheNineHeavyClassesMatchExactly) {
    struct Case {
        const char* code;
        bool heavy;
    } cases[] = {
        {"K", true}, {"L", true}, {"M", true},  // heavy classes before 1999
        {"3", true}, {"4", true}, {"5", true}, {"6", true}, {"7", true}, {"8", true},  // from 1999
        {"J", false}, {"H", false}, {"9", false}, {"2", false},  // neighbours of the ranges
        {"k", false}, {"", false}, {"KK", false}, {"3 ", false},  // case and length count
    };
    for (const Case& c : cases) EXPECT_EQ(isHeavyGvwrCode(c.code), c.heavy) << '"' << c.code << '"';
}

// Texts whose bytes are easy to lose: non-ASCII, odd spacing, odd separators.
TEST(FordTables, IrregularTextsAreKeptByteForByte) {
    const Decoder& d = decoder();
    EXPECT_EQ(*d.FordVehicleTypes.find("1"), "Lincoln, Passenger Car \xE2\x80\x93 Limousine");
    EXPECT_EQ(*d.FordVehicleTypes.find("3"), "Mazda / Mercury / Nissan , Incomplete Vehicle");
    EXPECT_EQ(*d.FordPlantsFrom1999.find("K"), "Kansas City; Claycomo, Missouri");
    EXPECT_EQ(*d.FordPlantsFrom1999.find("N"), "Chicago SHO Center, Chicago, Illinois");
    EXPECT_EQ(*d.FordWmis.find("NM0"), "Ford Motor Company, Europe");
    EXPECT_EQ(*d.FordWmis.find("1ZW"), "Auto Alliance International, Inc.");
    EXPECT_EQ(*d.FordWmis.find("2LN"), "Ford Motor Company of Canada");
    EXPECT_EQ(*d.FordModelYears1987To1996.find("W"), "1998");
    EXPECT_FALSE(d.FordWmis.contains("1FX"));
    EXPECT_FALSE(d.FordModelYears1987To1996.contains("U"));
}

}  // namespace
