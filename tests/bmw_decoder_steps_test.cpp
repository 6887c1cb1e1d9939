// The steps of the BMW-group decoder on hand-filled tables: identity, type
// code and variant texts, the model-year rungs, and VINs shorter than 17.
#include <gtest/gtest.h>

#include <string>

#include "bmw/steps.h"
#include "bmw_fixture_tables.h"
#include "tables/decoder.h"

namespace {

// Each TEST_F runs on a new instance of this fixture, so rows that one test inserts into d never
// reach another test.
class BmwDecoderSteps : public ::testing::Test {
protected:
    // Tests add their own rows with insertFirst, which keeps the first row of a key. The ZZ type
    // codes below only take effect if d does not already hold them.
    Decoder d;
};

// One expected identity per VIN: the make, the vehicle-type text and the WMI text.
struct IdentityCase {
    const char* Vin;
    const char* Make;
    const char* VehicleType;
    const char* WmiDesc;
};

// The three LBV rows show the make rule. Positions 4-5 reading CZ switch the make to Zinoro, while
// a Z at position 6 keeps BMW. WBB is absent from the WMI list, yet it still gets make BMW with a
// fallback description.
const IdentityCase IdentityCases[] = {
    {"WBA00000000000000", "BMW", "BMW passenger vehicle", "BMW AG (Germany) - passenger car"},
    {"WBS00000000000000", "BMW", "BMW M vehicle", "BMW M GmbH (Germany) - M vehicle"},
    {"WBY00000000000000", "BMW", "BMW i (electric / plug-in)", "BMW i (Germany) - electric / plug-in"},
    {"WB500000000000000", "BMW", "BMW i (electric / plug-in)", "BMW i (Germany) - electric (newer i range)"},
    {"WBX00000000000000", "BMW", "BMW X model (SAV)", "BMW AG (Germany) - X model"},
    {"4US00000000000000", "BMW", "BMW passenger vehicle", "BMW Manufacturing (USA) - earlier US-built"},
    {"5UX00000000000000", "BMW", "BMW X model (SAV)", "BMW Manufacturing, Spartanburg SC (USA) - X model"},
    {"5YM00000000000000", "BMW", "BMW M vehicle", "BMW M (USA), Spartanburg SC - X M model"},
    {"3MW00000000000000", "BMW", "BMW passenger vehicle", "BMW San Luis Potosi (Mexico)"},
    {"LBV00000000000000", "BMW", "BMW passenger vehicle", "BMW Brilliance (China)"},
    {"LBVCZ000000000000", "Zinoro (BMW Brilliance)", "Zinoro new-energy vehicle (BMW Brilliance)",
     "BMW Brilliance (China)"},
    {"LBVC0Z00000000000", "BMW", "BMW passenger vehicle", "BMW Brilliance (China)"},
    {"WMW00000000000000", "MINI", "MINI passenger vehicle", "MINI (BMW Group), Oxford (UK)"},
    {"WMZ00000000000000", "MINI", "MINI passenger vehicle", "MINI (BMW Group), VDL Nedcar (Netherlands)"},
    {"SCA00000000000000", "Rolls-Royce", "Rolls-Royce passenger vehicle",
     "Rolls-Royce Motor Cars (BMW Group), Goodwood (UK)"},
    {"WB100000000000000", "BMW Motorrad", "BMW motorcycle", "BMW Motorrad (Germany) - motorcycle"},
    {"WB300000000000000", "BMW Motorrad", "BMW motorcycle", "BMW Motorrad (Germany) - motorcycle"},
    {"WB400000000000000", "BMW Motorrad", "BMW motorcycle", "BMW Motorrad (Germany) - motorcycle"},
    {"WBB00000000000000", "BMW", "BMW passenger vehicle", "BMW (WMI not tabled)"},
};

// Only applyIdentity runs, so the fields checked are the ones it fills. std::string(c.Vin, 3)
// takes the first three characters as the expected WMI.
TEST_F(BmwDecoderSteps, IdentityFromTheWmi) {
    for (const IdentityCase& c : IdentityCases) {
        BmwWorkingValues work;
        DecodeResult r;
        applyIdentity(d, c.Vin, work, r);
        EXPECT_EQ(r.VIN, c.Vin);
        EXPECT_EQ(r.Period, "BMW (ISO 3779)");
        EXPECT_EQ(r.Make, c.Make) << c.Vin;
        EXPECT_EQ(r.WMI, std::string(c.Vin, 3));
        EXPECT_EQ(r.WMI_Desc, c.WmiDesc) << c.Vin;
        EXPECT_EQ(r.VehicleType, "");
        EXPECT_EQ(r.VehicleType_Desc, c.VehicleType) << c.Vin;
        EXPECT_EQ(r.GVWClass, "");
        EXPECT_EQ(r.GVWClass_Desc, "N/A (not encoded in BMW VINs)");
    }
}

// Trace of WBA ZZT1 X 7 E A 12345Z: positions 4-7 give the series, 8 the engine, 9 the check
// digit, 10 the year code, 11 the plant and 12-17 the sequence, letters included. decodeBmw
// computes no expected check digit and reports NA.
TEST_F(BmwDecoderSteps, PositionsAreCopiedVerbatimAndCheckDigitLeftToTheDispatcher) {
    d.BmwEtkTypeCodes.insertFirst("ZZT1", etkRecord("Test", 1983, 1991, "A=11"));
    const DecodeResult r = d.decodeBmw("WBAZZT1X7EA12345Z", 0);
    EXPECT_EQ(r.VIN, "WBAZZT1X7EA12345Z");
    EXPECT_EQ(r.WMI, "WBA");
    EXPECT_EQ(r.Series, "ZZT1");
    EXPECT_EQ(r.Engine, "X");
    EXPECT_EQ(r.CheckDigit, "7");
    EXPECT_EQ(r.ModelYearCode, "E");
    EXPECT_EQ(r.Plant, "A");
    EXPECT_EQ(r.Sequence, "12345Z");
    EXPECT_EQ(r.CheckDigitExpected, "");
    EXPECT_EQ(r.CheckDigitStatus, "NA");
}

// The same key sits in all three type-code tables. Only the ETK record shows in the result, and no
// vPIC model or plant is written.
TEST_F(BmwDecoderSteps, EtkRecordIsCopiedAndWinsOverTheOtherTables) {
    const TypeCodeInfo etk{"318i M10 2-door (E30)", 1983, 1991, "0=11;0=24;1=11;2=11;3=11;3=24;7=11;A=11;E=61",
                           "ZA", "RHD", "Manual", "2-door", "M10", "E30"};
    d.BmwEtkTypeCodes.insertFirst("ZZT2", etk);
    d.BmwVpicTypeCodes.insertFirst("ZZT2", plainRecord("vPIC name", 1988, 1991, "DINGOLFING, GERMANY"));
    d.BmwEuroSupplementTypeCodes.insertFirst("ZZT2", plainRecord("Euro name", 2006, 2013, ""));
    const DecodeResult r = d.decodeBmw("WBAZZT200EA123456", 0);
    EXPECT_EQ(r.Series_Desc, "318i M10 2-door (E30) [ETK]");
    EXPECT_EQ(r.Market, "ZA");
    // The plant list names werks 11, 24 and 61, each once, in order of first appearance. In the
    // WerkPlantLetters rows, their first letters with a vPIC plant are F, C and 5, which
    // VpicPlants reads as Munich, Dingolfing and Regensburg.
    EXPECT_EQ(r.EtkPlants,
              "MUNICH, GERMANY (werk 11), DINGOLFING, GERMANY (werk 24), REGENSBURG, GERMANY (werk 61)");
    EXPECT_EQ(r.Steering, "RHD");
    EXPECT_EQ(r.Transmission, "Manual");
    EXPECT_EQ(r.EtkBody, "2-door");
    EXPECT_EQ(r.BodyStyleForDoors, "2-door");
    EXPECT_EQ(r.EtkEngine, "M10");
    EXPECT_EQ(r.EtkSeries, "E30");
    EXPECT_EQ(r.ModelYear, "1984");  // E: 1984 or 2014, the ETK years decide
    EXPECT_EQ(r.VpicModel, "");
    EXPECT_EQ(r.VpicPlant, "");
}

// Empty text fields of the record come out as empty members, not placeholders, and Market is
// copied as given. WB1 is a motorcycle WMI, yet the ETK table is still consulted.
TEST_F(BmwDecoderSteps, EtkRecordWithoutDetailsWritesEmptyMembers) {
    d.BmwEtkTypeCodes.insertFirst("ZZT3", TypeCodeInfo{"R50 (T50)", 0, 0, "", "ECE", "", "", "", "", "T50"});
    const DecodeResult r = d.decodeBmw("WB1ZZT300EA123456", 0);
    EXPECT_EQ(r.Series_Desc, "R50 (T50) [ETK]");
    EXPECT_EQ(r.Market, "ECE");
    EXPECT_EQ(r.EtkPlants, "");
    EXPECT_EQ(r.Steering, "");
    EXPECT_EQ(r.Transmission, "");
    EXPECT_EQ(r.EtkSeries, "T50");
}

// A vPIC name is copied as it stands, while a Euro-supplement name gets " [Euro supplement]"
// appended. Both records cover 2010-2015, so of A's two readings, 1980 and 2010, they pick 2010.
TEST_F(BmwDecoderSteps, VpicAndEuroSupplementRecordsGiveOnlyTheirName) {
    d.BmwVpicTypeCodes.insertFirst("ZZT4", plainRecord("328i 3-Series Sports Wagon Sport |", 2010, 2015, "X"));
    d.BmwEuroSupplementTypeCodes.insertFirst("ZZT5", plainRecord("M3 Coupe (E92, S65) ECE", 2006, 2013, ""));
    const DecodeResult vpic = d.decodeBmw("WBAZZT400AA123456", 0);
    EXPECT_EQ(vpic.Series_Desc, "328i 3-Series Sports Wagon Sport |");
    EXPECT_EQ(vpic.ModelYear, "2010");
    for (const std::string* member : {&vpic.Market, &vpic.EtkPlants, &vpic.Steering, &vpic.Transmission,
                                      &vpic.EtkBody, &vpic.BodyStyleForDoors, &vpic.EtkEngine, &vpic.EtkSeries}) {
        EXPECT_EQ(*member, "");
    }
    const DecodeResult euro = d.decodeBmw("WBAZZT500AA123456", 0);
    EXPECT_EQ(euro.Series_Desc, "M3 Coupe (E92, S65) ECE [Euro supplement]");
    EXPECT_EQ(euro.ModelYear, "2010");
}

// No table holds ZZZZ. The type code is still copied, the description falls back to the fixed
// text, and no record or source is left for the year rungs.
TEST_F(BmwDecoderSteps, TypeCodeNoTableHolds) {
    BmwWorkingValues work;
    DecodeResult r;
    applyTypeCode(d, "WBAZZZZ00SA123456", work, r);
    EXPECT_EQ(r.Series, "ZZZZ");
    EXPECT_EQ(r.Series_Desc,
              "Unknown BMW type code (not in ETK all-markets data (to ~MY2020) or vPIC US-market data; possibly a "
              "post-2020 and/or non-US-market code)");
    EXPECT_EQ(work.Record, nullptr);
    EXPECT_EQ(work.Source, TypeCodeSource::None);
}

// The key is the type code plus position 8, e.g. ZZV1A from WBAZZV1A. Engine_Desc takes the
// variant text, else the restraint text behind a "restraint system [vPIC]: " prefix, else a text
// led by r.Make. That is why each case sets Make first.
TEST_F(BmwDecoderSteps, PositionEightFromVariantsRestraintsOrTheMake) {
    d.BmwVpicVariants.insertFirst("ZZV1A", "Displacement (L): 2.0");
    d.BmwVpicRestraints.insertFirst("ZZV1A", "Seat Belt Type: Manual");
    d.BmwVpicRestraints.insertFirst("ZZV1B", "Pretensioner: Yes");
    struct Case {
        const char* Vin;
        const char* Make;
        const char* EngineDesc;
        const char* Restraint;
        const char* Why;
    } cases[] = {
        {"WBAZZV1A0EA123456", "BMW", "Displacement (L): 2.0", "Seat Belt Type: Manual", "both tables"},
        {"WBAZZV1B0EA123456", "BMW", "restraint system [vPIC]: Pretensioner: Yes", "Pretensioner: Yes",
         "restraint only"},
        {"WMWZZV1C0EA123456", "MINI",
         "MINI VDS detail (US Part-565 filings: restraint system; no matching US schema - not decoded)", "",
         "neither: the make leads the text"},
    };
    for (const Case& c : cases) {
        DecodeResult r;
        r.Make = c.Make;
        applyVariant(d, c.Vin, r);
        EXPECT_EQ(r.Engine_Desc, c.EngineDesc) << c.Why;
        EXPECT_EQ(r.VpicRestraint, c.Restraint) << c.Why;
    }
}

// One cycle-rung case: the year letter, whether a record with years From-To is present, and an
// asserted year (0 for none).
struct CycleCase {
    char Year;
    bool HasRecord;
    int32_t From, To;
    int32_t Asserted;
    const char* ModelYear;
    bool Ambiguous;
    bool FromOption;
    const char* Why;
};

// Each year letter has two readings 30 years apart, e.g. D is 1983 or 2013. A record settles the
// year only when exactly one reading lies within From-To, bounds included. The asserted year is
// ignored for 0, for letters without a cycle row, and when the record already settles.
const CycleCase CycleCases[] = {
    {'0', false, 0, 0, 0, "Not encoded (European-market BMW)", false, false, "position 10 zero"},
    {'0', true, 2012, 2019, 2013, "Not encoded (European-market BMW)", false, false, "zero ignores the asserted year"},
    {'U', false, 0, 0, 0, "Unknown", false, false, "no cycle row for U"},
    {'Z', true, 2012, 2019, 2013, "Unknown", false, false, "no cycle row for Z, asserted year unused"},
    {'S', false, 0, 0, 0, "1995 or 2025", true, false, "no record"},
    {'D', true, 2012, 2019, 0, "2013", false, false, "one reading inside the years"},
    {'D', true, 2013, 2013, 0, "2013", false, false, "both bounds inclusive"},
    {'D', true, 2014, 2020, 0, "1983 or 2013", true, false, "neither reading inside"},
    {'D', true, 0, 0, 0, "1983 or 2013", true, false, "record without years"},
    {'F', true, 1985, 2015, 0, "1985 or 2015", true, false, "both readings inside"},
    {'D', false, 0, 0, 2013, "2013", false, true, "asserted year settles an ambiguous year"},
    {'D', true, 2012, 2019, 1999, "2013", false, false, "record settles; asserted year unused here"},
};

// The VIN is nine fixed characters, the year letter and "A123456", 17 in all. work.Record points
// at info, which lives only for this iteration.
TEST_F(BmwDecoderSteps, CycleRungReadsBothCyclesAgainstTheRecord) {
    for (const CycleCase& c : CycleCases) {
        const TypeCodeInfo info = etkRecord("Test", c.From, c.To, "");
        BmwWorkingValues work;
        work.Record = c.HasRecord ? &info : nullptr;
        DecodeResult r;
        applyCycleRung(d, std::string("WBAZZZZ00") + c.Year + "A123456", c.Asserted, work, r);
        EXPECT_EQ(r.ModelYear, c.ModelYear) << c.Why;
        EXPECT_EQ(r.YearAmbiguous, c.Ambiguous) << c.Why;
        EXPECT_EQ(r.YearFromOption, c.FromOption) << c.Why;
    }
}

// One plant-window case: the year and plant letters and the window stored under type code plus
// plant.
struct WindowCase {
    char Year;
    char Plant;
    int32_t From, To;  // 0, 0: no window row
    const char* ModelYear;
    bool Ambiguous;
    const char* Why;
};

// A reading fits when it lies within the window or one year past its end: 2016 fits 2008-2015 but
// not 2008-2014. When two readings fit, as 1980 and 2010 do in 1980-2020, the year stays open.
const WindowCase WindowCases[] = {
    {'G', 'A', 2008, 2015, "2016 (resolved via ETK plant window)", false, "one past the window's end fits"},
    {'G', 'A', 2008, 2014, "1986 or 2016", true, "neither fits"},
    {'A', 'A', 1980, 2020, "1980 or 2010", true, "both fit"},
    {'G', 'A', 0, 0, "1986 or 2016", true, "no window row"},
    {'G', 'a', 2008, 2015, "2016 (resolved via ETK plant window)", false, "plant letter upper-cased for the key"},
    {'G', 'A', 1985, 1990, "1986 (resolved via ETK plant window)", false, "earlier cycle"},
};

// Each case gets its own type code, ZZW0, ZZW1 and so on. With a repeated key, insertFirst would
// keep an earlier case's window.
TEST_F(BmwDecoderSteps, PlantWindowRungSettlesAnAmbiguousYear) {
    int n = 0;
    for (const WindowCase& c : WindowCases) {
        const std::string typeCode = "ZZW" + std::to_string(n++);
        // The window key is the type code plus an upper-case plant letter. The lower-case 'a' case
        // relies on the rung upper-casing the letter before lookup.
        if (c.From != 0) d.BmwCodePlantWindows.insertFirst((typeCode + "A").c_str(), YearWindow{c.From, c.To});
        const std::string vin = "WBA" + typeCode + "00" + c.Year + c.Plant + "123456";
        BmwWorkingValues work;
        work.TypeCode = typeCode;
        work.PlantLetter = std::string(1, c.Plant);
        DecodeResult r;
        applyCycleRung(d, vin, 0, work, r);
        // No record is set, so the cycle rung must leave both readings open. The window rung acts
        // only on an open year, so the case stops here if the year is not open.
        ASSERT_TRUE(r.YearAmbiguous) << c.Why;
        applyPlantWindowRung(d, vin, work, r);
        EXPECT_EQ(r.ModelYear, c.ModelYear) << c.Why;
        EXPECT_EQ(r.YearAmbiguous, c.Ambiguous) << c.Why;
    }
}

// One window per plant letter, even where the code's list gives the letter
// under two werks ("Z=30;Z=31").
TEST_F(BmwDecoderSteps, PlantWindowOfALetterListedUnderTwoWerks) {
    // Z is listed under werks 30 and 31, yet the single window key ZZW9Z serves it. Letter 0 has
    // its own window, ZZW90.
    d.BmwEtkTypeCodes.insertFirst("ZZW9", TypeCodeInfo{"Test", 1994, 2002, "0=31;Z=30;Z=31", "ECE", "", "", "", "",
                                                       "K03"});
    d.BmwCodePlantWindows.insertFirst("ZZW90", YearWindow{1994, 1996});
    d.BmwCodePlantWindows.insertFirst("ZZW9Z", YearWindow{1996, 2002});
    // 3 is 2003 or 2033, neither inside the code's years 1994-2002.
    EXPECT_EQ(d.decodeBmw("WB1ZZW9003Z123456", 0).ModelYear, "2003 (resolved via ETK plant window)");
    // Plant 0's window ends in 1996, so neither 2003 nor 2033 fits and the year stays open.
    const DecodeResult open = d.decodeBmw("WB1ZZW90030123456", 0);
    EXPECT_EQ(open.ModelYear, "2003 or 2033");
    EXPECT_TRUE(open.YearAmbiguous);
}

struct EraCase {
    const char* Wmi;
    char Year;
    const char* ModelYear;
    const char* Why;
};

// The era years match the WmiInUseSince rows. The rung picks the later reading only when that
// reading is on or after the WMI's first year and the earlier one is before it. For WBX, 9 gives
// 2009 and 2039, both in use, so the year stays open.
const EraCase EraCases[] = {
    {"WBY", 'D', "2013 (resolved via WMI era: WBY in use since 2013)", "second reading is the era's first year"},
    {"WBX", '9', "2009 or 2039", "both readings in the era"},
    {"WBX", 'A', "2010 (resolved via WMI era: WBX in use since 2009)", "1980 before the era"},
    {"WBX", 'Y', "2030 (resolved via WMI era: WBX in use since 2009)", "2000 before the era"},
    {"WB5", 'M', "2021 (resolved via WMI era: WB5 in use since 2021)", "1991 before the era"},
    {"WB5", 'L', "1990 or 2020", "neither reading in the era"},
    {"WBA", 'D', "1983 or 2013", "no era row"},
    {"SCA", 'D', "1983 or 2013", "no era row"},
};

// work.Wmi is set by hand because applyIdentity is skipped. Without a record, the cycle rung
// leaves both readings for the era rung.
TEST_F(BmwDecoderSteps, WmiEraRungSettlesWhenOnlyTheLaterReadingIsInUse) {
    for (const EraCase& c : EraCases) {
        const std::string vin = std::string(c.Wmi) + "ZZZZ00" + c.Year + "A123456";
        BmwWorkingValues work;
        work.Wmi = c.Wmi;
        DecodeResult r;
        applyCycleRung(d, vin, 0, work, r);
        applyWmiEraRung(d, vin, work, r);
        EXPECT_EQ(r.ModelYear, c.ModelYear) << c.Why;
    }
}

TEST_F(BmwDecoderSteps, SettledYearIsLeftAloneByTheLaterRungs) {
    // The record has no years, so it never settles the cycle rung by itself. Plant A has a window;
    // plant K has none.
    d.BmwEtkTypeCodes.insertFirst("ZZS1", etkRecord("Test", 0, 0, ""));
    d.BmwCodePlantWindows.insertFirst("ZZS1A", YearWindow{2008, 2015});
    // Asserted year settles the cycle rung; window and era rungs change nothing.
    const DecodeResult asserted = d.decodeBmw("WBYZZS100DA123456", 1983);
    // 1983 stands, although WBY's era would have picked 2013.
    EXPECT_EQ(asserted.ModelYear, "1983");
    EXPECT_TRUE(asserted.YearFromOption);
    EXPECT_FALSE(asserted.YearAmbiguous);
    // Without it the plant window settles before the era could.
    const DecodeResult window = d.decodeBmw("WBYZZS100GA123456", 0);
    // WBY's era would also give 2016, but the window rung runs first and its text is kept.
    EXPECT_EQ(window.ModelYear, "2016 (resolved via ETK plant window)");
    // A record without years leaves the year to the era of WBY.
    const DecodeResult era = d.decodeBmw("WBYZZS100DK123456", 0);
    EXPECT_EQ(era.ModelYear, "2013 (resolved via WMI era: WBY in use since 2013)");
    // WBA has no era: the two readings stay.
    const DecodeResult open = d.decodeBmw("WBAZZS100DK123456", 0);
    EXPECT_EQ(open.ModelYear, "1983 or 2013");
    EXPECT_TRUE(open.YearAmbiguous);
}

// Checks that short VINs leave no NUL byte in any of these sliced members.
bool hasNul(const DecodeResult& r) {
    for (const std::string* s : {&r.VIN, &r.WMI, &r.Series, &r.Engine, &r.CheckDigit, &r.ModelYearCode, &r.Plant,
                                 &r.Sequence, &r.Plant_Desc, &r.ModelYear, &r.Series_Desc, &r.Engine_Desc}) {
        if (s->find('\0') != std::string::npos) return true;
    }
    return false;
}

// The lengths 0, 1, 3, 7, 9, 10, 11 and 16 stop before, inside or after each field. Missing
// positions give empty fields, and ProductionDate stays empty for every length.
TEST_F(BmwDecoderSteps, ShortVinIsReadOnlyAsFarAsItGoes) {
    d.BmwEtkTypeCodes.insertFirst("ZZS2", etkRecord("Test", 1983, 1991, "A=11"));
    const char* const vins[] = {"", "W", "WBA", "WBAZZS2", "WBAZZS200", "WBAZZS200E", "WBAZZS200EA",
                                "WBAZZS200EA12345"};
    for (const char* vin : vins) {
        const DecodeResult r = d.decodeBmw(vin, 0);
        EXPECT_EQ(r.VIN, vin);
        EXPECT_EQ(r.Period, "BMW (ISO 3779)");
        EXPECT_FALSE(hasNul(r)) << vin;
        EXPECT_EQ(r.ProductionDate, "") << vin;
    }
    // Nine characters end before the year letter, so the year is Unknown.
    const DecodeResult nine = d.decodeBmw("WBAZZS200", 0);
    EXPECT_EQ(nine.ModelYear, "Unknown");
    EXPECT_EQ(nine.Plant, "");
    EXPECT_EQ(nine.Sequence, "");
    // Sixteen characters still hold year letter E, which the record years 1983-1991 read as 1984,
    // and plant letter A. The sequence keeps only its five characters.
    const DecodeResult sixteen = d.decodeBmw("WBAZZS200EA12345", 0);
    EXPECT_EQ(sixteen.ModelYear, "1984");
    EXPECT_EQ(sixteen.Plant_Desc, "MUNICH, GERMANY");
    EXPECT_EQ(sixteen.Sequence, "12345");
}

}  // namespace
