// BMW-group VINs through the dispatcher over the shipped tables. The range
// and equipment packs ship without catalogue rows, so the production date
// and equipment stay empty here (their behaviour is tested on built images).
#include <gtest/gtest.h>

#include <string>

#include "packs/embedded.h"
#include "packs/readers.h"
#include "bmw_fixture_tables.h"
#include "cli/report.h"
#include "tables/decoder.h"
#include "tables/rows/rows.h"

namespace {

// Positions 1-3, 4-7, 8, 9, 10, 11 and the serial 12-17.
std::string vin(const std::string& wmi, const std::string& typeCode, char year, char plant,
                const std::string& serial = "123456") {
    // Builds the 17 characters from the WMI (3), the type code (4), a zero at position 8, a zero
    // check digit at position 9, the year letter, the plant letter and the serial; for example
    // vin("WBA", "1038", 'E', 'A') gives "WBA103800EA123456". Nothing checks the part lengths, so
    // a WMI or type code of the wrong size shifts every later position.
    return wmi + typeCode + "0" + "0" + year + plant + serial;
}

// Google Test builds a new fixture for each TEST_F, so rows inserted or views replaced in one test
// do not reach another; the once-only pack loads are the exception noted in the vPIC test below.
class BmwShippedTables : public ::testing::Test {
protected:
    Decoder d;
};

// The type code is part of each case because the make can depend on it: LBV with 1038 is BMW,
// while LBV with CZ12 is Zinoro.
struct IdentityCase {
    const char* Wmi;
    const char* TypeCode;
    const char* Make;
    const char* WmiDesc;
    const char* VehicleType;
};

// Every row is decoded with year 'E' and plant 'A', so only the WMI and type code vary between
// rows.
const IdentityCase IdentityCases[] = {
    {"WBA", "1038", "BMW", "BMW AG (Germany) - passenger car", "BMW passenger vehicle"},
    {"WBS", "1038", "BMW", "BMW M GmbH (Germany) - M vehicle", "BMW M vehicle"},
    {"WBY", "1038", "BMW", "BMW i (Germany) - electric / plug-in", "BMW i (electric / plug-in)"},
    {"WB5", "1038", "BMW", "BMW i (Germany) - electric (newer i range)", "BMW i (electric / plug-in)"},
    {"WBX", "1038", "BMW", "BMW AG (Germany) - X model", "BMW X model (SAV)"},
    {"4US", "1038", "BMW", "BMW Manufacturing (USA) - earlier US-built", "BMW passenger vehicle"},
    {"5UX", "1038", "BMW", "BMW Manufacturing, Spartanburg SC (USA) - X model", "BMW X model (SAV)"},
    {"5YM", "1038", "BMW", "BMW M (USA), Spartanburg SC - X M model", "BMW M vehicle"},
    {"3MW", "1038", "BMW", "BMW San Luis Potosi (Mexico)", "BMW passenger vehicle"},
    {"LBV", "1038", "BMW", "BMW Brilliance (China)", "BMW passenger vehicle"},
    {"LBV", "CZ12", "Zinoro (BMW Brilliance)", "BMW Brilliance (China)", "Zinoro new-energy vehicle (BMW Brilliance)"},
    {"WMW", "1038", "MINI", "MINI (BMW Group), Oxford (UK)", "MINI passenger vehicle"},
    {"WMZ", "1038", "MINI", "MINI (BMW Group), VDL Nedcar (Netherlands)", "MINI passenger vehicle"},
    {"SCA", "1038", "Rolls-Royce", "Rolls-Royce Motor Cars (BMW Group), Goodwood (UK)",
     "Rolls-Royce passenger vehicle"},
    {"WB1", "1038", "BMW Motorrad", "BMW Motorrad (Germany) - motorcycle", "BMW motorcycle"},
    {"WB3", "1038", "BMW Motorrad", "BMW Motorrad (Germany) - motorcycle", "BMW motorcycle"},
    {"WB4", "1038", "BMW Motorrad", "BMW Motorrad (Germany) - motorcycle", "BMW motorcycle"},
};

TEST_F(BmwShippedTables, EveryGroupWmiGivesItsMakeAndTexts) {
    for (const IdentityCase& c : IdentityCases) {
        // The second argument is an asserted model year; 0 asserts none.
        const DecodeResult r = d.decodeVin(vin(c.Wmi, c.TypeCode, 'E', 'A'), 0);
        EXPECT_EQ(r.Period, "BMW (ISO 3779)") << c.Wmi;
        EXPECT_EQ(r.Make, c.Make) << c.Wmi;
        EXPECT_EQ(r.WMI, c.Wmi);
        EXPECT_EQ(r.WMI_Desc, c.WmiDesc) << c.Wmi;
        // The raw vehicle-type field stays empty for every group WMI, while its description
        // carries the text.
        EXPECT_EQ(r.VehicleType, "");
        EXPECT_EQ(r.VehicleType_Desc, c.VehicleType) << c.Wmi;
        EXPECT_EQ(r.GVWClass_Desc, "N/A (not encoded in BMW VINs)");
    }
}

// Type 1038 has a catalogue (ETK) record, so series, market, plants, steering, transmission, body
// and engine all come from that one row.
TEST_F(BmwShippedTables, EtkTypeCodeWithPlantsAndWerks) {
    const DecodeResult r = d.decodeVin(vin("WBA", "1038", 'E', 'A'), 0);
    EXPECT_EQ(r.Series, "1038");
    EXPECT_EQ(r.Series_Desc, "318i M10 2-door (E30) [ETK]");
    EXPECT_EQ(r.Market, "ZA");
    EXPECT_EQ(r.EtkPlants,
              "MUNICH, GERMANY (werk 11), DINGOLFING, GERMANY (werk 24), REGENSBURG, GERMANY (werk 61)");
    EXPECT_EQ(r.Steering, "RHD");
    EXPECT_EQ(r.Transmission, "Manual");
    EXPECT_EQ(r.EtkBody, "2-door");
    EXPECT_EQ(r.BodyStyleForDoors, "2-door");
    EXPECT_EQ(r.EtkEngine, "M10");
    EXPECT_EQ(r.EtkSeries, "E30");
    // 'E' is read on the 30-year cycle as 1984 or 2014; only 1984 lies in the record's years
    // 1983-1991, so the year is settled and not flagged ambiguous.
    EXPECT_EQ(r.ModelYear, "1984");
    EXPECT_FALSE(r.YearAmbiguous);
    EXPECT_STREQ(Decoder::deriveDoorCount(r.BodyStyleForDoors, r.EtkSeries), "2");
    // A known type code never goes to the vPIC step.
    EXPECT_EQ(r.VpicModel, "");
    EXPECT_EQ(r.VpicPlant, "");
}

// Why is printed with each failure to name the rule the row exercises.
struct PlantCase {
    char Plant;
    const char* PlantDesc;
    const char* Why;
};

const PlantCase PlantCases[] = {
    {'A', "MUNICH, GERMANY", "vPIC plant letter"},
    {'8', "MUNICH | REGENSBURG | SAN LUIS POTOSI, GERMANY | MEXICO", "vPIC plant letter with several plants"},
    {'0', "MUNICH, GERMANY (werk 11) [ETK, shared-werk name]", "ETK werk of a letter vPIC does not name"},
    {'K', "plant 'K' (not among this code's ETK plants - verify VIN)", "letter not in the plant list"},
};

// Each case keeps type 1038 and year 'E' and changes only the plant letter; Plant echoes that
// letter as a one-character string.
TEST_F(BmwShippedTables, PlantTextsOfType1038) {
    for (const PlantCase& c : PlantCases) {
        const DecodeResult r = d.decodeVin(vin("WBA", "1038", 'E', c.Plant), 0);
        EXPECT_EQ(r.Plant, std::string(1, c.Plant)) << c.Why;
        EXPECT_EQ(r.Plant_Desc, c.PlantDesc) << c.Why;
    }
}

// 13AG has no catalogue record, so its name and year range come from the vPIC data and the
// ETK-only fields Market and EtkPlants stay empty.
TEST_F(BmwShippedTables, VpicTypeCodeGivesItsNameAndYears) {
    const DecodeResult r = d.decodeVin(vin("WBA", "13AG", 'M', 'K'), 0);
    EXPECT_EQ(r.Series_Desc, "530e 5-Series Sedan/Saloon");
    // 'M' reads as 1991 or 2021; the vPIC year range for this code settles it at 2021.
    EXPECT_EQ(r.ModelYear, "2021");
    EXPECT_EQ(r.Plant_Desc, "Plant code not in vPIC plant patterns (BMW)");
    EXPECT_EQ(r.Market, "");
    EXPECT_EQ(r.EtkPlants, "");
    // With 'A' the candidates are 1980 and 2010, and the pair is left open and flagged.
    const DecodeResult open = d.decodeVin(vin("WBA", "13AG", 'A', 'K'), 0);
    EXPECT_EQ(open.ModelYear, "1980 or 2010");
    EXPECT_TRUE(open.YearAmbiguous);
}

TEST_F(BmwShippedTables, UnknownTypeCodeGoesToTheVpicStep) {
    // The once-only load may have been spent by an earlier test: open the
    // embedded pattern image into this decoder's view directly.
    d.loadVpicPatterns();
    // The pack is parsed straight into d.VpicPatterns, so this decoder has the patterns whatever
    // an earlier test did with the once-only load.
    parseVpicPatternPack(qv_pack_vpic_patterns, VpicPatternsPackSize, d.VpicPatterns);
    // An empty embedded pack is tolerated; the patterns then stay unloaded and the VpicPlant check
    // below is skipped.
    EXPECT_TRUE(d.VpicPatterns.Loaded || VpicPatternsPackSize == 0);
    const DecodeResult r = d.decodeVin(vin("WBA", "ZZZZ", 'S', 'A'), 0);
    EXPECT_EQ(r.Series_Desc,
              "Unknown BMW type code (not in ETK all-markets data (to ~MY2020) or vPIC US-market data; possibly a "
              "post-2020 and/or non-US-market code)");
    EXPECT_EQ(r.Plant_Desc, "MUNICH, GERMANY");  // kept whatever the patterns give
    // The vPIC rung: of WBA's patterns only plant patterns, which lean on the
    // check-digit mark, match this VIN. They are no evidence for a year, so
    // the cycle stays open, but their plant fills the vPIC member.
    EXPECT_EQ(r.ModelYear, "1995 or 2025");
    EXPECT_TRUE(r.YearAmbiguous);
    if (d.VpicPatterns.Loaded) {
        EXPECT_EQ(r.VpicPlant, "MUNICH, GERMANY");
    }
}

// Asserted is passed to decodeVin as the asserted model year, 0 meaning none; FromOption is the
// expected YearFromOption, true only when that asserted year decided.
struct RungCase {
    const char* Wmi;
    const char* TypeCode;
    char Year;
    char Plant;
    int32_t Asserted;
    const char* ModelYear;
    bool Ambiguous;
    bool FromOption;
    const char* Why;
};

// The rows go from rung to rung: a zero at position 10, a letter with no cycle row, catalogue
// years, a record with no years, an asserted year, per-plant windows (A and E admit 1992, K has
// none), and WMI eras (WBY rules out 1983, while both 2009 and 2039 fall in the WBX era).
const RungCase RungCases[] = {
    {"WBA", "1038", '0', 'A', 0, "Not encoded (European-market BMW)", false, false, "position 10 zero"},
    {"WBA", "1038", 'U', 'A', 0, "Unknown", false, false, "no cycle row"},
    {"WBA", "1038", 'E', 'A', 0, "1984", false, false, "cycle: ETK years 1983-1991"},
    {"WBA", "4331", 'D', 'A', 0, "1983 or 2013", true, false, "cycle: record without years, no era"},
    {"WBA", "4331", 'D', 'A', 2013, "2013", false, true, "asserted year"},
    {"WBA", "1038", 'N', 'A', 0, "1992 (resolved via ETK plant window)", false, false,
     "plant window 1038A 1989-1991 admits 1992"},
    {"WBA", "1038", 'N', 'E', 0, "1992 (resolved via ETK plant window)", false, false,
     "plant window 1038E 1991-1991 admits 1992"},
    {"WBA", "1038", 'N', 'K', 0, "1992 or 2022", true, false, "no window for plant K"},
    {"WBY", "4331", 'D', 'A', 0, "2013 (resolved via WMI era: WBY in use since 2013)", false, false, "WMI era"},
    {"WBX", "4331", '9', 'A', 0, "2009 or 2039", true, false, "both readings in the WBX era"},
};

TEST_F(BmwShippedTables, ModelYearLadderRungsTheShippedDataReaches) {
    for (const RungCase& c : RungCases) {
        const DecodeResult r = d.decodeVin(vin(c.Wmi, c.TypeCode, c.Year, c.Plant), c.Asserted);
        EXPECT_EQ(r.ModelYear, c.ModelYear) << c.Why;
        EXPECT_EQ(r.YearAmbiguous, c.Ambiguous) << c.Why;
        EXPECT_EQ(r.YearFromOption, c.FromOption) << c.Why;
    }
}

// Every shipped catalogue code prints its model text on the report's model
// line, never an empty text before the tag, and a series line.
TEST_F(BmwShippedTables, EveryShippedTypeCodePrintsItsModelTextAndSeries) {
    // Walks every shipped catalogue row, so adding a row whose model text or series name is
    // missing fails here.
    for (size_t i = 0; i < BmwEtkTypeCodesRows.Count; ++i) {
        const TypeCodeRow& row = BmwEtkTypeCodesRows.Rows[i];
        const DecodeResult r = d.decodeVin(vin("WBA", row.Key, 'E', 'A'), 0);
        std::string report;
        appendReport(report, r, d.BmwSeriesNames, d.BmwGlossary);
        // The expected line has a newline on both sides, so a longer line that merely begins with
        // this text does not match.
        const std::string modelLine =
            std::string("\nModel (type code): ") + row.Key + " - " + row.Info.ModelName + " [ETK]\n";
        EXPECT_NE(report.find(modelLine), std::string::npos) << row.Key << "\n" << report;
        // An empty model name would print as " -  [ETK]"; this rejects that anywhere in the
        // report.
        EXPECT_EQ(report.find(" -  [ETK]"), std::string::npos) << row.Key;
        EXPECT_STRNE(row.Info.ModelName, "") << row.Key;
        const std::string* series = d.BmwSeriesNames.find(row.Info.SeriesCode);
        // find gives null for a series code with no name; ASSERT_NE ends the test before the
        // dereference below.
        ASSERT_NE(series, nullptr) << row.Key << " series " << row.Info.SeriesCode;
        const std::string seriesLine = "\nSeries: " + *series + " (" + row.Info.SeriesCode + ") [ETK]\n";
        EXPECT_NE(report.find(seriesLine), std::string::npos) << row.Key << "\n" << report;
    }
}

// The catalogue rows of 1001 and 3A51 are not shipped (no model text is
// known); their engine and transmission, which narrow the shipped fluid
// rows, are set here by hand.
TEST_F(BmwShippedTables, FluidRowsOf1001And3A51WithoutProductionMonth) {
    // These ASSERTs stop the test if the rows are ever shipped, so the hand-made records never
    // hide real ones.
    ASSERT_FALSE(d.BmwEtkTypeCodes.contains("1001"));
    ASSERT_FALSE(d.BmwEtkTypeCodes.contains("3A51"));
    // The records give 1001 engine S14 with a manual gearbox, and 3A51 engine N20 with
    // transmission "N".
    d.BmwEtkTypeCodes.insertFirst("1001", etkRecord("Test", 0, 0, "", "Manual", "S14"));
    d.BmwEtkTypeCodes.insertFirst("3A51", etkRecord("Test", 0, 0, "", "N", "N20"));
    const DecodeResult r1001 = d.decodeVin(vin("WBA", "1001", 'E', 'A'), 0);
    // Three fluid rows stay for 1001, and with no production month the summary lists what they
    // differ in.
    EXPECT_EQ(r1001.FluidVariants, 3);
    EXPECT_EQ(r1001.FluidVariantSummary,
              "3 variants match - undetermined by VIN, differing in: engine, engine oil, window (production month "
              "unknown)");
    EXPECT_EQ(r1001.FluidsNote, "Engine oil content: in case of repair plus 0,5 l (oil cooler)");
    const DecodeResult r3A51 = d.decodeVin(vin("WBA", "3A51", 'E', 'A'), 0);
    // 3A51 narrows to one variant, yet the text still reports that it is 1 of 2 date windows.
    EXPECT_EQ(r3A51.FluidVariants, 1);
    EXPECT_EQ(r3A51.Fluids,
              "engine oil 5.00 L | gearbox (GS6-17BG) 1.30 L | rear axle 0.80 L | coolant 7.00 L | brake fluid 1.00 L "
              "(1 of 2 date windows; production month unknown)");
}

// A code the catalogue leaves out takes the unknown-type-code path; its
// fluid rows, keyed by the code alone, still answer.
TEST_F(BmwShippedTables, CodeWithoutACatalogueRowIsUnknownButKeepsItsFluidRows) {
    // Type code 1001, year 'H', plant 'C'; the rfind(..., 0) == 0 test checks that Series_Desc
    // begins with the unknown-code text.
    const DecodeResult r = d.decodeVin("WBA100106HC123456", 0);
    EXPECT_EQ(r.Series_Desc.rfind("Unknown BMW type code", 0), 0u) << r.Series_Desc;
    EXPECT_EQ(r.EtkSeries, "");
    // The fluid rows are keyed by the type code alone, so all three still match without a
    // catalogue row.
    EXPECT_EQ(r.FluidVariants, 3);
}

TEST_F(BmwShippedTables, DispatcherAddsCheckDigitAndSerialIsLast) {
    // The check digit is '0' at position 9, and positions 12-17 give "12345Z", which ends in a
    // letter yet is still taken as the serial.
    const DecodeResult r = d.decodeVin("WBA103800EA12345Z", 0);
    EXPECT_EQ(r.CheckDigit, "0");
    EXPECT_FALSE(r.CheckDigitExpected.empty());
    // A non-empty expected digit and a status other than "NA" show that the check digit was worked
    // out during the decode.
    EXPECT_NE(r.CheckDigitStatus, "NA");
    EXPECT_EQ(r.Sequence, "12345Z");
    EXPECT_EQ(r.ProductionDate, "");
    EXPECT_EQ(r.Equipment, "");
}

}  // namespace
