// Golden reports for hand-built records of each layout.
#include <gtest/gtest.h>

#include <string>

#include "cli/report.h"
#include "tables/decoder.h"

namespace {

// Fixed frame of every report that is not the invalid notice. Head opens with a blank line,
// Decoded separates the identity lines from the decoded ones, and Closing ends with a blank line.
const std::string Head = "\n========== VIN DECODER RESULTS ==========\n\n";
const std::string Decoded = "\n--- DECODED INFORMATION ---\n\n";
const std::string Closing = "=========================================\n\n";

// Series-name table for report(). Its key E46 matches bmwFull's EtkSeries, giving "Series: 3' E46
// (E46) [ETK]".
StringMap seriesNames() {
    StringMap m;
    m.insertFirst("E46", "3' E46");
    return m;
}

// Glossary for report(). An entry reaches the glossary line only when its key occurs in the
// report's texts. In bmwFull, PDC occurs in the equipment and the fluids note, and ZK4 only in a
// fluid variant line.
StringMap glossary() {
    StringMap m;
    m.insertFirst("PDC", "Park distance control");
    m.insertFirst("ZK4", "gamma");
    return m;
}

// Renders one result with the test tables into an empty string, so the return value is exactly
// what appendReport appends.
std::string report(const DecodeResult& r) {
    std::string out;
    appendReport(out, r, seriesNames(), glossary());
    return out;
}

// Record for the 1999+ scheme with every field that layout prints set. Later tests copy it and
// change only what they examine.
DecodeResult ford1999() {
    DecodeResult r;
    r.Period = "1999+";
    r.VIN = "1FTEW1E86FFA12345";
    r.WMI = "1FT";
    r.WMI_Desc = "Ford truck, USA";
    r.VehicleType = "T";
    r.VehicleType_Desc = "Ford truck";
    r.GVWClass = "E";
    r.GVWClass_Desc = "6,001-7,000 lb";
    r.Series = "W1E";
    r.Series_Desc = "F-150 SuperCrew 4x4";
    r.Engine = "8";
    r.Engine_Desc = "5.0L V8 | 5.0L V8 FFV";
    r.CheckDigit = "6";
    r.CheckDigitExpected = "6";
    r.CheckDigitStatus = "PASS";
    r.ModelYearCode = "F";
    r.ModelYear = "2015";
    // In this layout the flag adds the GVWR note after the year, rather than the --year hint used
    // by the other layouts.
    r.YearAmbiguous = true;
    r.Plant = "F";
    r.Plant_Desc = "Dearborn";
    r.Sequence = "A12345";
    r.EquipmentHuman = "PDC fitted";  // never scanned in this layout
    return r;
}

// Period "Invalid" replaces the whole report with one notice line, with no frame and no VIN.
TEST(Report, InvalidResultIsOneNoticeLine) {
    DecodeResult r;
    r.Period = "Invalid";
    r.VIN = "ABC";
    EXPECT_EQ(report(r), "Invalid VIN format. Please enter a valid VIN.\n");
}

// Make stays empty in ford1999, yet the make line is filled in, so this layout is picked without
// Make. Each line joins code and description with " - ", and PASS shows no expected digit.
TEST(Report, FordLongFormWithGvwrNote) {
    EXPECT_EQ(report(ford1999()),
              Head +
              "VIN: 1FTEW1E86FFA12345\n"
              "Make: Ford\n"
              "Time Period: 1999+\n" + Decoded +
              "World Manufacturer: 1FT - Ford truck, USA\n"
              "Vehicle Type: T - Ford truck\n"
              "GVW Class: E - 6,001-7,000 lb\n"
              "Series Code: W1E - F-150 SuperCrew 4x4\n"
              "Engine: 8 - 5.0L V8 | 5.0L V8 FFV\n"
              "Check Digit: 6 [PASS]\n"
              "Model Year: F - 2015  (GVWR > 10,000 lb: model-year cycle not resolvable per 49 CFR 565 - verify)\n"
              "Assembly Plant: F - Dearborn\n"
              "Sequence Number: A12345\n" + Closing);
}

// An empty GVWClass drops the code and " - ", leaving only the description. FAIL appends the
// expected digit, giving "0 [FAIL - expected 6]". The asserted year gets its tag, while
// YearAmbiguous still adds the GVWR note.
TEST(Report, FordShortGvwLineFailVerdictAndAssertedYear) {
    DecodeResult r = ford1999();
    r.Period = "1987-1996 (including 1997-98 F250 HD and F350)";
    r.GVWClass = "";
    r.GVWClass_Desc = "N/A (passenger car)";
    r.CheckDigit = "0";
    r.CheckDigitStatus = "FAIL";
    r.YearFromOption = true;
    EXPECT_EQ(report(r),
              Head +
              "VIN: 1FTEW1E86FFA12345\n"
              "Make: Ford\n"
              "Time Period: 1987-1996 (including 1997-98 F250 HD and F350)\n" + Decoded +
              "World Manufacturer: 1FT - Ford truck, USA\n"
              "Vehicle Type: T - Ford truck\n"
              "GVW Class: N/A (passenger car)\n"
              "Series Code: W1E - F-150 SuperCrew 4x4\n"
              "Engine: 8 - 5.0L V8 | 5.0L V8 FFV\n"
              "Check Digit: 0 [FAIL - expected 6]\n"
              "Model Year: F - 2015 (user-asserted via --year)  (GVWR > 10,000 lb: model-year cycle not resolvable "
              "per 49 CFR 565 - verify)\n"
              "Assembly Plant: F - Dearborn\n"
              "Sequence Number: A12345\n" + Closing);
}

// The 1980 form prints only series, engine, plant and sequence; WMI, type, GVW class, check digit
// and year stay set from ford1999 yet are left out. Empty Engine_Desc and Sequence still print
// their labels, with "Engine: A - " keeping its trailing blank. The carried-over Plant_Desc is
// shown.
TEST(Report, Ford1980FormLeavesOutEveryLaterScheme) {
    DecodeResult r = ford1999();  // later-scheme fields filled on purpose
    r.Period = "1980";
    r.VIN = "F10ABC12345";
    r.Series = "F10";
    r.Series_Desc = "F100 - 2 Wheel Drive";
    r.Engine = "A";
    r.Engine_Desc = "";
    r.Plant = "C";
    r.Sequence = "";
    EXPECT_EQ(report(r),
              Head +
              "VIN: F10ABC12345\n"
              "Make: Ford\n"
              "Time Period: 1980\n" + Decoded +
              "Series Code: F10 - F100 - 2 Wheel Drive\n"
              "Engine: A - \n"
              "Assembly Plant: C - Dearborn\n"
              "Sequence Number: \n" + Closing);
}

// Type-code record with every optional field set, so each conditional line appears once. Fields
// whose values must not appear say so in their text.
DecodeResult bmwFull() {
    DecodeResult r;
    r.Period = "BMW (ISO 3779)";
    r.VIN = "WBAAA1305H8251234";
    r.Make = "BMW";
    r.WMI = "WBA";
    r.WMI_Desc = "BMW AG, Germany";
    // This layout prints only the vehicle-type description, never the code.
    r.VehicleType = "ignored";
    r.VehicleType_Desc = "BMW passenger vehicle";
    r.Series = "AA13";
    r.Series_Desc = "320i Sedan [ETK]";
    r.EtkSeries = "E46";
    r.Market = "EUR";
    r.EtkPlants = "Munich, Regensburg";
    r.Steering = "Left";
    r.Transmission = "Manual";
    // With EtkSeries E46, a Sedan body yields "Doors: 4 [body class]".
    r.BodyStyleForDoors = "Sedan";
    r.VpicModel = "320i";
    r.VpicDrive = "RWD";
    r.Engine = "0";
    r.Engine_Desc = "N42 engine";
    r.VpicRestraint = "Front airbags";
    r.CheckDigit = "5";
    // A mismatch under UNVERIFIED is shown with the computed digit, not as a failure.
    r.CheckDigitExpected = "7";
    r.CheckDigitStatus = "UNVERIFIED";
    r.ModelYearCode = "H";
    // Two candidate years give the hint "pass --year 1998 or --year 2028 if known".
    r.ModelYear = "1998 or 2028";
    r.YearAmbiguous = true;
    r.ProductionDate = "03-1998 [ETK, werk 06]";
    // With FluidVariants above one, the fluids line uses FluidsCommon and Fluids is not printed.
    r.Fluids = "never shown with variants";
    r.FluidVariants = 2;
    r.FluidsCommon = "Engine oil 4.25 l";
    r.FluidVariantSummary = "2 variants match - undetermined by VIN, differing in: Coolant";
    r.FluidVariantLines = {"[1] Coolant 7.0 l", "[2] Coolant 7.5 l (ZK4)"};
    r.FluidsNote = "Use PDC grade oil";
    r.EquipmentHuman = "S205A Automatic transmission (option) [Drive]* | S508A PDC (option) [Comfort]";
    // Adds the equipment note explaining the asterisk after a code.
    r.EquipmentMultiName = true;
    r.Plant = "8";
    r.Plant_Desc = "Munich";
    r.Sequence = "251234";
    // Printed last, after the sequence number.
    r.Note = "sequence not in embedded VIN ranges";
    return r;
}

// The type-code layout has no Time Period line and labels position 8 as the variant code. The
// restraint gets its own line because Engine_Desc does not begin with the restraint text.
TEST(Report, BmwLayoutWithEveryOptionalLine) {
    EXPECT_EQ(report(bmwFull()),
              Head +
              "VIN: WBAAA1305H8251234\n"
              "Make: BMW\n" + Decoded +
              "World Manufacturer: WBA - BMW AG, Germany\n"
              "Vehicle Type: BMW passenger vehicle\n"
              "Model (type code): AA13 - 320i Sedan [ETK]\n"
              "Series: 3' E46 (E46) [ETK]\n"
              "Market: EUR [ETK catalog]\n"
              "Known Plants: Munich, Regensburg [ETK]\n"
              "Steering: Left [ETK]\n"
              "Transmission: Manual [ETK]\n"
              "Doors: 4 [body class]\n"
              "Model: 320i [vPIC]\n"
              "Drive: RWD [vPIC]\n"
              "Variant Code (position 8): 0 - N42 engine\n"
              "Restraint (position 8) [vPIC]: Front airbags\n"
              "Check Digit: 5 [UNVERIFIED - optional outside North America/China; computed 7]\n"
              "Model Year: H - 1998 or 2028  (30-year cycle not resolvable from this VIN alone - pass --year 1998 "
              "or --year 2028 if known)\n"
              "Production: 03-1998 [ETK, werk 06]\n"
              "Fluids [ETK]: Engine oil 4.25 l\n"
              "  2 variants match - undetermined by VIN, differing in: Coolant\n"
              "  [1] Coolant 7.0 l\n"
              "  [2] Coolant 7.5 l (ZK4)\n"
              "Fluids note: Use PDC grade oil\n"
              "Equipment [ETK]: S205A Automatic transmission (option) [Drive]* | S508A PDC (option) [Comfort]\n"
              "Equipment note: codes marked * carry more than one catalog name; the most-referenced one is shown\n"
              "Glossary [abk]: PDC = Park distance control; ZK4 = gamma\n"
              "Assembly Plant: 8 - Munich\n"
              "Sequence Number: 251234\n"
              "Note: sequence not in embedded VIN ranges\n" + Closing);
}

// Same layout with another Make and most optional fields blanked. Each empty field removes its
// line, and no glossary line appears.
TEST(Report, BmwLayoutWithBareVariantBlockAndSuppressedLines) {
    DecodeResult r = bmwFull();
    r.Make = "MINI";
    r.EtkSeries = "VET";                     // not in the series names; Sedan of VET has no door count
    r.Market = r.EtkPlants = r.Steering = r.Transmission = "";
    r.VpicModel = r.VpicDrive = "";
    r.Engine_Desc = "restraint system [vPIC]: Front airbags";  // restraint already in the variant line
    // NA is shown bare, without the computed digit.
    r.CheckDigitStatus = "NA";
    r.ModelYear = "2015";
    // An asserted year replaces the --year hint with "verify".
    r.YearFromOption = true;
    r.ProductionDate = "";
    // An empty FluidsCommon gives "Fluids [ETK]:" with no trailing blank. An empty summary still
    // writes its two-blank line before the variant lines.
    r.FluidsCommon = "";
    r.FluidVariantSummary = "";
    r.FluidVariantLines = {"[1] A", "[2] B"};
    r.FluidsNote = "";
    r.EquipmentHuman = "";                   // no equipment lines despite the multi-name flag
    r.Note = "";
    EXPECT_EQ(report(r),
              Head +
              "VIN: WBAAA1305H8251234\n"
              "Make: MINI\n" + Decoded +
              "World Manufacturer: WBA - BMW AG, Germany\n"
              "Vehicle Type: BMW passenger vehicle\n"
              "Model (type code): AA13 - 320i Sedan [ETK]\n"
              "Variant Code (position 8): 0 - restraint system [vPIC]: Front airbags\n"
              "Check Digit: 5 [NA]\n"
              "Model Year: H - 2015 (user-asserted via --year)  (30-year cycle not resolvable from this VIN alone - "
              "verify)\n"
              "Fluids [ETK]:\n"
              "  \n"
              "  [1] A\n"
              "  [2] B\n"
              "Assembly Plant: 8 - Munich\n"
              "Sequence Number: 251234\n" + Closing);
}

// Suppression needs the restraint text at the start of Engine_Desc. The same words later in it
// leave the restraint line in place.
TEST(Report, BmwRestraintWordsLaterInTheVariantTextDoNotSuppress) {
    DecodeResult r = bmwFull();
    r.Engine_Desc = "N42; restraint system [vPIC]: x";
    const std::string out = report(r);
    EXPECT_NE(out.find("\nRestraint (position 8) [vPIC]: Front airbags\n"), std::string::npos);
}

// A structural Period keeps the other-makes layout even though Make names a make with its own
// layout. The vPIC lines come first, the VDS label replaces Series Code, and a single fluid
// variant prints Fluids without variant lines.
TEST(Report, StructuralDecodeWithFordMakeKeepsTheOtherMakesLayout) {
    DecodeResult r;
    r.Period = "17-char (structural decode)";
    r.VIN = "3FAHP0HA0AR123456";
    r.Make = "Ford";  // named by the vPIC patterns, not by a Ford decoder
    r.WMI = "3FA";
    r.WMI_Desc = "Ford Motor Company, Mexico [vPIC]";
    r.VehicleType_Desc = "Passenger Car [vPIC]";
    r.Series = "HP0H";
    r.Series_Desc = "decoded via vPIC patterns (see below)";
    r.VpicModel = "Fusion";
    r.VpicSeriesTrim = "SE";
    r.VpicBody = "Sedan/Saloon";
    r.VpicEngine = "4 cyl, 2.5 L";
    r.VpicFuel = "Gasoline";
    r.VpicDrive = "FWD";
    // VpicPlant has no line; the plant line uses Plant and Plant_Desc.
    r.VpicPlant = "never in the report";
    r.Engine = "A";
    r.Engine_Desc = "Not decoded (make not supported)";
    r.CheckDigit = "0";
    r.CheckDigitExpected = "0";
    r.CheckDigitStatus = "PASS";
    r.ModelYearCode = "A";
    r.ModelYear = "2010 or 2040 or 2070";
    r.YearAmbiguous = true;
    r.Fluids = "Oil 5 l";
    r.FluidVariants = 1;
    r.FluidVariantLines = {"not written for a single variant"};
    r.Plant = "R";
    r.Plant_Desc = "Hermosillo [vPIC]";
    r.Sequence = "123456";
    EXPECT_EQ(report(r),
              Head +
              "VIN: 3FAHP0HA0AR123456\n"
              "Make: Ford\n" + Decoded +
              "World Manufacturer: 3FA - Ford Motor Company, Mexico [vPIC]\n"
              "Vehicle Type: Passenger Car [vPIC]\n"
              "Model: Fusion [vPIC]\n"
              "Series/Trim: SE [vPIC]\n"
              "Body: Sedan/Saloon [vPIC]\n"
              "Engine: 4 cyl, 2.5 L [vPIC]\n"
              "Fuel: Gasoline [vPIC]\n"
              "Drive: FWD [vPIC]\n"
              "VDS (positions 4-7): HP0H - decoded via vPIC patterns (see below)\n"
              "Variant Code (position 8): A - Not decoded (make not supported)\n"
              "Check Digit: 0 [PASS]\n"
              "Model Year: A - 2010 or 2040 or 2070  (30-year cycle not resolvable from this VIN alone - pass "
              "--year 2010 or --year 2040 or 2070 if known)\n"
              "Fluids [ETK]: Oil 5 l\n"
              "Assembly Plant: R - Hermosillo [vPIC]\n"
              "Sequence Number: 123456\n" + Closing);
}

// With nothing decoded, the fixed lines stay, keeping the " - " joiner around empty values. An
// unrecognised check-digit status prints [NA] and ignores the expected digit, and YearAmbiguous
// false leaves no year note.
TEST(Report, OtherMakeWithNothingDecodedKeepsItsFixedLines) {
    DecodeResult r;
    r.Period = "17-char (structural decode)";
    r.VIN = "JHMCM56557C404453";
    r.Make = "Unknown";
    r.CheckDigitStatus = "something else";
    r.CheckDigitExpected = "5";
    EXPECT_EQ(report(r),
              Head +
              "VIN: JHMCM56557C404453\n"
              "Make: Unknown\n" + Decoded +
              "World Manufacturer:  - \n"
              "Vehicle Type: \n"
              "VDS (positions 4-7):  - \n"
              "Variant Code (position 8):  - \n"
              "Check Digit:  [NA]\n"
              "Model Year:  - \n"
              "Assembly Plant:  - \n"
              "Sequence Number: \n" + Closing);
}

// Upper-case FORD with a structural Period gets the other-makes layout: no Time Period line, and
// the VDS label for positions 4-7.
TEST(Report, MakeFordInAnotherCaseIsNotFord) {
    DecodeResult r = ford1999();
    r.Make = "FORD";
    r.Period = "17-char (structural decode)";
    const std::string out = report(r);
    EXPECT_EQ(out.find("Time Period: "), std::string::npos);
    EXPECT_NE(out.find("\nVDS (positions 4-7): W1E - "), std::string::npos);
}

// printReport reads the Decoder's own series names and glossary.
TEST(Report, PrintReportUsesTheDecodersTables) {
    Decoder decoder;
    const char* series = "ZQ9X";  // shapes no real series code or abbreviation takes
    const char* abbreviation = "ZQXJ";
    // These are asserted absent first so that the inserted entries, not data already under the
    // same keys, are what gets printed.
    ASSERT_FALSE(decoder.BmwSeriesNames.contains(series));
    ASSERT_FALSE(decoder.BmwGlossary.contains(abbreviation));
    decoder.BmwSeriesNames.insertFirst(series, "Test series");
    decoder.BmwGlossary.insertFirst(abbreviation, "test meaning");
    DecodeResult r = bmwFull();
    r.EtkSeries = series;
    // An empty body removes the Doors line, which is checked below.
    r.BodyStyleForDoors = "";
    r.EquipmentHuman = abbreviation;
    // Clearing the fluids note and variant lines removes bmwFull's other glossary keys, so the
    // glossary line can be matched whole.
    r.FluidsNote = "";
    r.FluidVariantLines.clear();
    // gtest's internal capture collects everything printReport writes to standard output until
    // GetCapturedStdout.
    testing::internal::CaptureStdout();
    decoder.printReport(r);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("\nSeries: Test series (ZQ9X) [ETK]\n"), std::string::npos);
    EXPECT_NE(out.find("\nGlossary [abk]: ZQXJ = test meaning\n"), std::string::npos);
    EXPECT_EQ(out.find("Doors: "), std::string::npos);
}

}  // namespace
