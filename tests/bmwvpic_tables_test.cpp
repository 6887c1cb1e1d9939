// The vPIC-derived BMW tables: type codes, Euro-supplement type codes,
// variants and restraints, looked up by exact key.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>

#include "tables/decoder.h"
#include "tables/rows/about_bmw_vpic.h"
#include "tables/rows/rows.h"

namespace {

// Returns a mutable reference to one function-local static Decoder. That is the form the decode
// tests below use when they call decodeBmw, and every test in this file shares the instance.
Decoder& tables() {
    static Decoder decoder;
    return decoder;
}

// The six catalogue-only fields are never filled from vPIC.
void expectCatalogueFieldsEmpty(const TypeCodeInfo& info, const char* key) {
    EXPECT_STREQ(info.MarketCode, "") << key;
    EXPECT_STREQ(info.SteeringSide, "") << key;
    EXPECT_STREQ(info.TransmissionKind, "") << key;
    EXPECT_STREQ(info.BodyStyle, "") << key;
    EXPECT_STREQ(info.EngineCode, "") << key;
    EXPECT_STREQ(info.SeriesCode, "") << key;
}

// Each key must compare strictly below the next, which rules out repeats as well as disorder.
// strcmp compares bytes as unsigned char, so '-' (0x2D) sorts before digits and letters, which
// puts "-3AY" first.
template <typename Row>
void expectAscendingUniqueKeys(const RowSpan<Row>& rows, const char* table) {
    // ASSERT guards the indexing below; with a Count of 0 or 1 the loop checks nothing.
    ASSERT_NE(rows.Rows, nullptr) << table;
    for (size_t i = 1; i < rows.Count; ++i) {
        EXPECT_LT(std::strcmp(rows.Rows[i - 1].Key, rows.Rows[i].Key), 0)
            << table << " row " << i << ": " << rows.Rows[i - 1].Key << " then " << rows.Rows[i].Key;
    }
}

TEST(BmwVpicTables, HoldTheShippedNumberOfRows) {
    const Decoder& d = tables();
    EXPECT_EQ(d.BmwVpicTypeCodes.size(), 879u);  // 880 listed, "43HK" not in the database
    EXPECT_EQ(d.BmwEuroSupplementTypeCodes.size(), 18u);
    EXPECT_EQ(d.BmwVpicVariants.size(), 876u);  // 877 listed, "43HK0" not in the database
    EXPECT_EQ(d.BmwVpicRestraints.size(), 838u);
    // Each map holds exactly as many entries as its source row list, so building the maps dropped
    // or merged no row.
    EXPECT_EQ(BmwVpicTypeCodesRows.Count, d.BmwVpicTypeCodes.size());
    EXPECT_EQ(BmwVpicVariantsRows.Count, d.BmwVpicVariants.size());
    EXPECT_EQ(BmwVpicRestraintsRows.Count, d.BmwVpicRestraints.size());
}

// The text must begin with the generator prefix (rfind at 0 is a starts-with test) and state the
// same counts the size test pins. The 17 plants match the plant table's size, so the text and the
// rows are kept in step.
TEST(BmwVpicTables, AboutTextStatesTheShippedCounts) {
    const std::string about = AboutBmwDataVpic;
    EXPECT_EQ(about.rfind("generated from vPIC lite ", 0), 0u) << about;
    EXPECT_NE(about.find(": 879 type codes, 17 plants, 876 variants, 838 restraints"), std::string::npos) << about;
}

// Also pins the first and last keys, so a truncated or shifted list fails even when it stays
// sorted.
TEST(BmwVpicTables, RowListsStandInAscendingByteOrderWithoutRepeats) {
    expectAscendingUniqueKeys(BmwVpicTypeCodesRows, "BmwVpicTypeCodes");
    expectAscendingUniqueKeys(BmwVpicVariantsRows, "BmwVpicVariants");
    expectAscendingUniqueKeys(BmwVpicRestraintsRows, "BmwVpicRestraints");
    EXPECT_STREQ(BmwVpicTypeCodesRows.Rows[0].Key, "-3AY");
    EXPECT_STREQ(BmwVpicTypeCodesRows.Rows[BmwVpicTypeCodesRows.Count - 1].Key, "ZW0C");
    EXPECT_STREQ(BmwVpicVariantsRows.Rows[0].Key, "-3AY0");
    EXPECT_STREQ(BmwVpicVariantsRows.Rows[BmwVpicVariantsRows.Count - 1].Key, "ZW0C5");
    EXPECT_STREQ(BmwVpicRestraintsRows.Rows[0].Key, "-3AY0");
    EXPECT_STREQ(BmwVpicRestraintsRows.Rows[BmwVpicRestraintsRows.Count - 1].Key, "ZW0C5");
}

// Why records the reason each case was picked and is printed with any failure.
struct TypeCodeCase {
    const char* Key;
    const char* ModelName;
    int32_t YearFrom;
    int32_t YearTo;
    const char* Plants;
    const char* Why;
};

// The cases sit at the data's edges: first and last rows, keys starting with '-', texts with many
// " | " separators or a trailing " |", the longest model and plant texts, and the latest years.
const TypeCodeCase TypeCodeCases[] = {
    {"-3AY", "M3 3-Series Sedan/Saloon", 2024, 2024, "", "first row, key begins with '-'"},
    {"-3EU", "X5 Sport Utility Vehicle (SUV)/Multi-Purpose Vehicle (MPV)", 2024, 2025, "", "other '-' key"},
    {"13AG", "530e 5-Series Sedan/Saloon", 2021, 2023, "", "model, series and body class"},
    {"13AL", "M235i 2-Series xDrive GC Sedan/Saloon AWD/All-Wheel Drive", 2020, 2024, "", "trim and drive"},
    {"CW6C", "X7", 2021, 2021, "", "model designation alone"},
    {"1Z2C", "i3 3-Series Hatchback/Liftback/Notchback | Wagon", 2014, 2017, "", "two body classes"},
    {"AA13", "325i/325is | 325iS 3-Series E30 Sedan/Saloon", 1987, 1991,
     "DINGOLFING | MUNICH OR DINGOLFING | REGENSBURG, GERMANY", "two model values and a plant text"},
    {"GV0C",
     "M8 8-Series Gran Coupe | Competition GC | GC/Competition GC | GC/M8 Competition GC | M8/M8 Competition "
     "Sedan/Saloon",
     2020, 2025, "", "four separators"},
    {"ZV4C",
     "X5 xDrive35i Base/Premium/Sport Activity | Premium/Sport Activity Sport Utility Vehicle (SUV)/Multi-Purpose "
     "Vehicle (MPV) AWD/All-Wheel Drive",
     2011, 2015, "", "longest model text"},
    {"KR2C", "X5 sDrive35i | xDrive35i Sport Utility Vehicle (SUV)/Multi-Purpose Vehicle (MPV) 4x2 AWD/All-Wheel Drive",
     2014, 2019, "", "two drive texts"},
    {"CH73", "Z3 1.9 Roadster Convertible/Cabriolet |", 1996, 2001, "", "text ends in ' |'"},
    {"UT9C", "328i 3-Series Sports Wagon Sport |", 2010, 2015, "", "text ends in ' |'"},
    {"CJ55", "528i Sedan/Saloon", 1981, 1981, "DINGOLFING, GERMANY", "single-plant text"},
    {"DC93", "M5 5-Series Sedan/Saloon", 1988, 1988, "MUNICH OR DINGOLFING, GERMANY", "plant text of one name"},
    {"EF53", "840Ci 8-Series Coupe", 1981, 1995, "DINGOLFING | MUNICH | MUNICH OR DINGOLFING | REGENSBURG, GERMANY",
     "longest plant text"},
    {"13FK", "550e 5-Series xDrive Sedan/Saloon AWD/All-Wheel Drive", 2025, 2039, "", "range ends in 2039"},
    {"33HR", "X3 ix3 50 xDrive Sport Utility Vehicle (SUV)/Multi-Purpose Vehicle (MPV)", 2027, 2039, "",
     "latest first year"},
    {"6ADC", "640i 6-Series GC Sedan/Saloon", 2015, 2015, "", "digit and three letters"},
    {"ZW0C", "X5 xDrive35d Sport Utility Vehicle (SUV)/Multi-Purpose Vehicle (MPV) AWD/All-Wheel Drive", 2011, 2015,
     "", "last row"},
    // Rows of the database (not kept as written), for the derivation rules.
    {"AE03", "325ix 3-Series E30/16 Sedan/Saloon", 1988, 1991,
     "DINGOLFING | MUNICH OR DINGOLFING | REGENSBURG, GERMANY",
     "database row; every plant city but those of one letter the plant table holds"},
    {"AE0C", "M8 8-Series Competition | M8/M8 Competition Coupe", 2020, 2025, "",
     "database row: trims lose the model name in front"},
    {"ZV8C", "X5 xDrive50i Sport Utility Vehicle (SUV)/Multi-Purpose Vehicle (MPV)", 2011, 2015, "",
     "database row without plant patterns in its schemas"},
};

// Checks every field, including the empty catalogue fields. Most cases expect Plants to be "", so
// an empty plant text is a checked value, not a miss.
TEST(BmwVpicTypeCodes, RowsComeBackByteForByte) {
    for (const TypeCodeCase& c : TypeCodeCases) {
        const TypeCodeInfo* info = tables().BmwVpicTypeCodes.find(c.Key);
        ASSERT_NE(info, nullptr) << c.Key << " (" << c.Why << ")";
        EXPECT_STREQ(info->ModelName, c.ModelName) << c.Key << " (" << c.Why << ")";
        EXPECT_EQ(info->YearFrom, c.YearFrom) << c.Key;
        EXPECT_EQ(info->YearTo, c.YearTo) << c.Key;
        EXPECT_STREQ(info->Plants, c.Plants) << c.Key;
        expectCatalogueFieldsEmpty(*info, c.Key);
    }
}

// Walks the raw row list rather than the map, so it covers rows no case names. strlen counts
// bytes, so the text limits are in bytes. For example, 33HR's 2027-2039 spans 12 years, inside the
// 17-year limit.
TEST(BmwVpicTypeCodes, EveryRowHasAModelTextAndAnOrderedRangeOfAtMost17Years) {
    for (size_t i = 0; i < BmwVpicTypeCodesRows.Count; ++i) {
        const TypeCodeRow& row = BmwVpicTypeCodesRows.Rows[i];
        EXPECT_EQ(std::strlen(row.Key), 4u) << row.Key;
        EXPECT_GE(std::strlen(row.Info.ModelName), 2u) << row.Key;
        EXPECT_LE(std::strlen(row.Info.ModelName), 141u) << row.Key;
        EXPECT_GE(row.Info.YearFrom, 1981) << row.Key;
        EXPECT_LE(row.Info.YearTo, 2039) << row.Key;
        EXPECT_LE(row.Info.YearFrom, row.Info.YearTo) << row.Key;
        EXPECT_LE(row.Info.YearTo - row.Info.YearFrom, 17) << row.Key;
        expectCatalogueFieldsEmpty(row.Info, row.Key);
    }
}

// The seven plant texts and how many rows carry each; every other row has none.
TEST(BmwVpicTypeCodes, PlantTextsAndTheirRowCounts) {
    const struct {
        const char* Plants;
        size_t Rows;
    } cases[] = {
        {"DINGOLFING | MUNICH | REGENSBURG, GERMANY", 129},
        {"DINGOLFING, GERMANY", 35},
        {"DINGOLFING | MUNICH OR DINGOLFING | REGENSBURG, GERMANY", 22},
        {"DINGOLFING | MUNICH OR DINGOLFING, GERMANY", 10},
        {"DINGOLFING | MUNICH | MUNICH OR DINGOLFING | REGENSBURG, GERMANY", 7},
        {"DINGOLFING | REGENSBURG, GERMANY", 2},
        {"MUNICH OR DINGOLFING, GERMANY", 1},
    };
    // Two tallies must agree: rows with any plant text, and rows matching one of the seven texts.
    // If they differ, some row has an eighth text. The seven counts sum to 129+35+22+10+7+2+1 =
    // 206.
    size_t withText = 0;
    for (size_t i = 0; i < BmwVpicTypeCodesRows.Count; ++i)
        withText += *BmwVpicTypeCodesRows.Rows[i].Info.Plants != '\0';
    size_t listed = 0;
    for (const auto& c : cases) {
        size_t n = 0;
        for (size_t i = 0; i < BmwVpicTypeCodesRows.Count; ++i)
            n += std::strcmp(BmwVpicTypeCodesRows.Rows[i].Info.Plants, c.Plants) == 0;
        EXPECT_EQ(n, c.Rows) << c.Plants;
        listed += n;
    }
    EXPECT_EQ(withText, listed) << "a plant text outside the seven";
    EXPECT_EQ(withText, 206u);
}

TEST(BmwVpicTypeCodes, LookupIsExactAndCaseSensitive) {
    // Lookup is whole-key and byte-exact. Type-code keys have four characters, so a five-character
    // variant key misses too.
    const TypeCodeMap& m = tables().BmwVpicTypeCodes;
    EXPECT_NE(m.find("13AG"), nullptr);
    EXPECT_EQ(m.find("13ag"), nullptr);   // lower case
    EXPECT_EQ(m.find("13AG "), nullptr);  // trailing blank
    EXPECT_EQ(m.find("13A"), nullptr);    // prefix
    EXPECT_EQ(m.find("13AG0"), nullptr);  // variant key, not a type code
    EXPECT_EQ(m.find(""), nullptr);
    EXPECT_EQ(m.find("43HK"), nullptr);   // listed, but the database does not describe it
    EXPECT_EQ(m.find("ZZZZ"), nullptr);
}

struct EuroCase {
    const char* Key;
    const char* ModelName;
};

// The whole table, in row order.
const EuroCase EuroCases[] = {
    {"KD51", "320i Coupe (E92, N46N) ECE"},  {"KD71", "320i Coupe (E92, N43) ECE"},
    {"KK31", "320d Coupe (E92, N47N) ECE"},  {"KH31", "320xd Coupe (E92, N47N) ECE"},
    {"KE31", "325i Coupe (E92, N52N) ECE"},  {"KE51", "325i Coupe (E92, N53) ECE"},
    {"KK51", "325d Coupe (E92, N57) ECE"},   {"KF31", "325xi Coupe (E92, N52N) ECE"},
    {"KF51", "325xi Coupe (E92, N53) ECE"},  {"KG31", "330i Coupe (E92, N52N) ECE"},
    {"KG51", "330i Coupe (E92, N53) ECE"},   {"KH51", "330xd Coupe (E92, N57) ECE"},
    {"KF71", "330xi Coupe (E92, N53) ECE"},  {"KK71", "330d Coupe (E92, N57) ECE"},
    {"KK91", "335d Coupe (E92, M57N2) ECE"}, {"KG71", "335i Coupe (E92, N55) ECE"},
    {"KF91", "335xi Coupe (E92, N55) ECE"},  {"KG91", "M3 Coupe (E92, S65) ECE"},
};

// Compares the raw rows to EuroCases by position, so row order matters here, unlike in the keyed
// tests. Every supplement row carries the fixed years 2006-2013 and no plant text.
TEST(BmwEuroSupplementTypeCodes, HoldsTheListedRowsInOrder) {
    // Runs as an ASSERT first, so the indexed loop never reads past the end of EuroCases.
    ASSERT_EQ(BmwEuroSupplementTypeCodesRows.Count, sizeof EuroCases / sizeof EuroCases[0]);
    for (size_t i = 0; i < BmwEuroSupplementTypeCodesRows.Count; ++i) {
        const TypeCodeRow& row = BmwEuroSupplementTypeCodesRows.Rows[i];
        EXPECT_STREQ(row.Key, EuroCases[i].Key) << "row " << i;
        EXPECT_STREQ(row.Info.ModelName, EuroCases[i].ModelName) << row.Key;
        EXPECT_EQ(row.Info.YearFrom, 2006) << row.Key;
        EXPECT_EQ(row.Info.YearTo, 2013) << row.Key;
        EXPECT_STREQ(row.Info.Plants, "") << row.Key;
        expectCatalogueFieldsEmpty(row.Info, row.Key);
        EXPECT_TRUE(tables().BmwEuroSupplementTypeCodes.contains(row.Key)) << row.Key;
        // The two supplementary tables share no key.
        EXPECT_FALSE(tables().BmwVpicTypeCodes.contains(row.Key)) << row.Key;
    }
}

struct TextCase {
    const char* Key;
    const char* Text;
    const char* Why;
};

// Variant texts join "name: value" pairs with "; " and list alternative values with " | " in byte
// order, as "12 | 8" for YF8C5 shows. The key is the four-character type code plus the VIN's
// position 8, as 13AL0 and 13AL1 show.
const TextCase VariantCases[] = {
    {"-3AY0",
     "Displacement (L): 3; Engine Number of Cylinders: 6; Fuel Type - Primary: Gasoline; Engine Brake (hp) From: 543",
     "first row, key begins with '-'"},
    {"13AL0",
     "Displacement (L): 2 | 2.0; Engine Number of Cylinders: 4; Fuel Type - Primary: Gasoline; Engine Brake (hp) From: "
     "302",
     "two displacement texts"},
    {"13AL1",
     "Displacement (L): 2.0; Engine Number of Cylinders: 4; Fuel Type - Primary: Gasoline; Engine Brake (hp) From: 302",
     "same type code, position 8 '1'"},
    {"13FK0",
     "Displacement (L): 3; Engine Number of Cylinders: 6; Fuel Type - Primary: Electric; Engine Brake (hp) From: 483; "
     "Electrification Level: BEV (Battery Electric Vehicle) | PHEV (Plug-in Hybrid Electric Vehicle)",
     "two electrification levels"},
    {"13HD0",
     "Fuel Type - Primary: Electric; Engine Brake (hp) From: 282; Electrification Level: BEV (Battery Electric "
     "Vehicle)",
     "battery-electric, no displacement"},
    {"8P8C5",
     "Displacement (L): 0.6; Engine Number of Cylinders: 2; Fuel Type - Primary: Electric; Engine Model: Electric/2-Cyl "
     ".Gasoline; Engine Brake (hp) From: 170; Electrification Level: PHEV (Plug-in Hybrid Electric Vehicle)",
     "all six attributes"},
    {"23CS0",
     "Displacement (L): 4.4; Engine Number of Cylinders: 8; Fuel Type - Primary: Electric | Gasoline; Engine Brake (hp) "
     "From: 612 | 644; Electrification Level: PHEV (Plug-in Hybrid Electric Vehicle)",
     "two fuels"},
    {"3N9C5",
     "Displacement (L): 2 | 2.0 | 2.00; Engine Number of Cylinders: 4; Fuel Type - Primary: Gasoline; Engine Brake "
     "(hp) From: 240 | 241",
     "three displacement texts"},
    {"YF8C5",
     "Displacement (L): 4.4; Engine Number of Cylinders: 12 | 8; Fuel Type - Primary: Gasoline; Engine Brake (hp) "
     "From: 448",
     "byte order, not numeric order"},
    {"AG330", "Engine Number of Cylinders: 4; Fuel Type - Primary: Gasoline", "two attributes"},
    {"AX134", "Engine Number of Cylinders: 6; Engine Brake (hp) From: 184", "no fuel"},
    {"FF840", "Engine Number of Cylinders: 6; Fuel Type - Primary: Gasoline; Engine Brake (hp) From: 181",
     "value shared by 16 rows"},
    {"ZW0C5",
     "Displacement (L): 3.0; Engine Number of Cylinders: 6; Fuel Type - Primary: Diesel; Engine Brake (hp) From: 265",
     "last row"},
    // Rows of the database (not kept as written), for the derivation rules.
    {"1F7C5", "Displacement (L): 2.00; Engine Number of Cylinders: 4; Fuel Type - Primary: Gasoline",
     "database row: only the attributes the database carries"},
    {"3D5C5", "Displacement (L): 2.0 | 2.00; Engine Number of Cylinders: 4; Fuel Type - Primary: Diesel",
     "database row: alternatives in byte order"},
};

// Only sampled keys are compared here; the size test pins the rest.
TEST(BmwVpicVariants, RowsComeBackByteForByte) {
    for (const TextCase& c : VariantCases) {
        const std::string* text = tables().BmwVpicVariants.find(c.Key);
        ASSERT_NE(text, nullptr) << c.Key << " (" << c.Why << ")";
        EXPECT_EQ(*text, c.Text) << c.Key << " (" << c.Why << ")";
    }
}

TEST(BmwVpicVariants, LookupIsExactAndCaseSensitive) {
    // A variant key is exactly five characters. A four- or six-character key, lower case, or a key
    // present only among restraints all miss.
    const StringMap& m = tables().BmwVpicVariants;
    EXPECT_NE(m.find("13AL0"), nullptr);
    EXPECT_EQ(m.find("13AL"), nullptr);    // four characters
    EXPECT_EQ(m.find("13AL00"), nullptr);  // six characters
    EXPECT_EQ(m.find("13al0"), nullptr);   // lower case
    EXPECT_EQ(m.find("2H3C0"), nullptr);   // a restraint row only
    EXPECT_EQ(m.find("43HK0"), nullptr);   // listed, but the database does not describe it
}

// Several restraint keys share these exact texts, so the cases below reuse the constants instead
// of repeating them.
const char* const RestraintValue1 =
    "Seat Belt Type: Manual; Pretensioner: Yes; Front Air Bag Locations: 1st Row (Driver and Passenger); Side Air Bag "
    "Locations: 1st Row (Driver and Passenger); Curtain Air Bag Locations: 1st and 2nd Rows; Knee Air Bag Locations: "
    "1st Row (Driver and Passenger)";
const char* const RestraintValue3 =
    "Seat Belt Type: Manual; Pretensioner: Yes; Front Air Bag Locations: 1st Row (Driver and Passenger); Side Air Bag "
    "Locations: 1st and 2nd Rows; Curtain Air Bag Locations: 1st and 2nd Rows; Knee Air Bag Locations: 1st Row (Driver "
    "and Passenger)";

// A restraint key need not have a variant or a type-code row: 2H3C0, -3EU0, 43HK0 and 2K3C0 are
// kept on their own.
const TextCase RestraintCases[] = {
    {"13AW0", RestraintValue1, "value 1, the most frequent"},
    {"2H3C0", RestraintValue1, "no variant row"},
    {"13AL0", RestraintValue3, "value 3"},
    {"-3AY0", RestraintValue3, "key begins with '-'"},
    {"-3EU0", RestraintValue3, "other '-' key, no variant row"},
    {"43HK0", RestraintValue3, "kept although the type code is not in the database"},
    {"13AR0",
     "Seat Belt Type: Manual; Pretensioner: Yes; Front Air Bag Locations: 1st Row (Driver and Passenger); Side Air Bag "
     "Locations: 1st Row (Driver and Passenger) | 1st and 2nd Rows; Curtain Air Bag Locations: 1st and 2nd Rows; Knee "
     "Air Bag Locations: 1st Row (Driver and Passenger)",
     "value 6, two side air-bag texts"},
    {"2K3C0",
     "Pretensioner: Yes; Front Air Bag Locations: 1st Row (Driver and Passenger); Side Air Bag Locations: 1st Row "
     "(Driver and Passenger); Curtain Air Bag Locations: 1st Row (Driver and Passenger); Knee Air Bag Locations: 1st "
     "Row (Driver and Passenger)",
     "value 10, type code in no type-code table"},
    {"AG330", "Seat Belt Type: Manual", "value 4, the shortest"},
    {"YY3C0",
     "Pretensioner: Yes; Front Air Bag Locations: 1st Row (Driver and Passenger); Curtain Air Bag Locations: 1st and "
     "2nd Rows; Knee Air Bag Locations: 1st Row (Driver and Passenger)",
     "value 19"},
    {"ZW0C5",
     "Seat Belt Type: Manual; Pretensioner: Yes; Front Air Bag Locations: 1st Row (Driver and Passenger); Side Air Bag "
     "Locations: 1st Row (Driver and Passenger); Curtain Air Bag Locations: 1st and 2nd Rows",
     "last row, value 7"},
};

TEST(BmwVpicRestraints, RowsComeBackByteForByte) {
    for (const TextCase& c : RestraintCases) {
        const std::string* text = tables().BmwVpicRestraints.find(c.Key);
        ASSERT_NE(text, nullptr) << c.Key << " (" << c.Why << ")";
        EXPECT_EQ(*text, c.Text) << c.Key << " (" << c.Why << ")";
    }
}

TEST(BmwVpicRestraints, CarryNineteenDistinctValues) {
    std::set<std::string> values;
    // Converting each value to std::string makes the set compare text, not pointers, so equal
    // texts stored at different addresses count once.
    for (size_t i = 0; i < BmwVpicRestraintsRows.Count; ++i) values.insert(BmwVpicRestraintsRows.Rows[i].Value);
    EXPECT_EQ(values.size(), 19u);
    EXPECT_EQ(tables().BmwVpicRestraints.find("1F7C5"), nullptr);  // a variant row only
    EXPECT_EQ(tables().BmwVpicRestraints.find("13aw0"), nullptr);
    EXPECT_EQ(tables().BmwVpicRestraints.find("13AW"), nullptr);
}

// A VIN of the BMW WMI "WBA" with the given positions 4-8, 10 and 11.
std::string bmwVin(const char* positions4To8, char year, char plant) {
    std::string vin = std::string("WBA") + positions4To8 + "0" + year + plant + "123456";
    return vin;
}

TEST(BmwVpicDecode, VpicTypeCodeGivesModelTextYearAndPlant) {
    Decoder& d = tables();
    // Skips when the catalogue holds either type code, because a catalogue row would then answer
    // in place of the vPIC row being tested.
    if (d.BmwEtkTypeCodes.contains("13AG") || d.BmwEtkTypeCodes.contains("CJ55")) GTEST_SKIP() << "catalogue answers";
    DecodeResult r = d.decodeBmw(bmwVin("13AG0", 'M', 'K'), 0);
    EXPECT_EQ(r.Series_Desc, "530e 5-Series Sedan/Saloon");
    EXPECT_EQ(r.ModelYear, "2021");  // 1991 or 2021; only 2021 lies in 2021-2023
    EXPECT_FALSE(r.YearAmbiguous);
    // 'K' is among the letters the plant table lacks, and 13AG's plant text is empty, so neither
    // source names a plant.
    EXPECT_EQ(r.Plant_Desc, "Plant code not in vPIC plant patterns (BMW)");
    // CJ55 carries a plant text, and the result shows that text with a source tag rather than a
    // name looked up from the plant letter.
    DecodeResult p = d.decodeBmw(bmwVin("CJ550", 'B', 'K'), 0);
    EXPECT_EQ(p.Series_Desc, "528i Sedan/Saloon");
    EXPECT_EQ(p.Plant_Desc, "DINGOLFING, GERMANY (per type-code vPIC data)");
}

TEST(BmwVpicDecode, RestraintRowFillsTheEngineTextWhenNoVariantRowExists) {
    // 2H3C0 has a restraint row but no variant row, so the engine text is the restraint text
    // behind a label.
    DecodeResult r = tables().decodeBmw(bmwVin("2H3C0", 'M', 'C'), 0);
    EXPECT_EQ(r.VpicRestraint, RestraintValue1);
    EXPECT_EQ(r.Engine_Desc, std::string("restraint system [vPIC]: ") + RestraintValue1);
}

// Every Euro-supplement key is a catalogue key too: the catalogue answers
// first, and the supplement answers only where the catalogue is silent.
TEST(BmwVpicDecode, EuroSupplementAnswersOnlyWhenTheCatalogueLacksTheCode) {
    Decoder& d = tables();
    DecodeResult r = d.decodeBmw(bmwVin("KD510", 'A', 'C'), 0);
    // The branch follows the catalogue's content, so the test pins which source wins rather than
    // one fixed answer.
    if (d.BmwEtkTypeCodes.contains("KD51")) {
        EXPECT_TRUE(r.Series_Desc.ends_with(" [ETK]")) << r.Series_Desc;
    } else {
        EXPECT_EQ(r.Series_Desc, "320i Coupe (E92, N46N) ECE [Euro supplement]");
    }
}

// The committed rows are what the generator gives from its inputs; skipped
// where the vPIC database or Python is not at hand.
TEST(BmwVpicGenerator, CommittedRowsMatchAFreshRun) {
    // QV_SOURCE_DIR must be defined as a string at build time. The tools and the cached database
    // are found under it.
    const std::string root = QV_SOURCE_DIR;
    const std::string db = root + "/.vpic-cache/vpic.lite.db";
    // Opening the file only tests that it exists; it is closed at once.
    if (FILE* f = std::fopen(db.c_str(), "rb")) {
        std::fclose(f);
    } else {
        GTEST_SKIP() << "no vPIC database at " << db << " (tools/fetch_vpic fetches it, with npm)";
    }
    // Runs an empty python3 program to check that the interpreter starts; all output is discarded.
    if (std::system("python3 -c pass > /dev/null 2>&1") != 0) GTEST_SKIP() << "no python3";
    // Paths are wrapped in single quotes for the shell. The test passes only when the check run
    // exits with 0, the value std::system passes back.
    const std::string command =
        "python3 '" + root + "/tools/gen_bmw_vpic_tables' --check --db '" + db + "' > /dev/null 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
}

// The derivation rules, on a hand-made database; skipped without Python.
TEST(BmwVpicGenerator, DerivationRulesHoldOnAHandMadeDatabase) {
    if (std::system("python3 -c pass > /dev/null 2>&1") != 0) GTEST_SKIP() << "no python3";
    // The self-test needs no database, so only the python3 probe gates it; its exit status decides
    // the result.
    const std::string command =
        std::string("python3 '") + QV_SOURCE_DIR + "/tools/gen_bmw_vpic_selftest' > /dev/null 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
}

}  // namespace
