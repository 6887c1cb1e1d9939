/*
 * These tests cover applyVpicPatterns, the step that fills a DecodeResult from the pattern pack,
 * and joinNonEmpty. The step takes the leading digits of ModelYear as the year and walks the VIN's
 * block for that year; for an ambiguous year it also walks the year thirty years away. It settles
 * the ambiguity when only one of the two years has evidence, and replaces a make of exactly
 * "Unknown". From the chosen elements it composes VpicSeriesTrim, VpicEngine and VpicPlant, and
 * may rewrite Series_Desc and Plant_Desc.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "othermakes_fixtures.h"

namespace {

using E = VpicElement;

// String i of the step's pack is "s<i>" unless named here.
std::vector<std::string> stepStrings() {
    // Forty strings. The named ones give readable expected values for the model, joining, plant
    // and make tests, and string 1 is empty for the empty-value cases.
    std::vector<std::string> s;
    for (int i = 0; i < 40; ++i) s.push_back("s" + std::to_string(i));
    s[0] = "ACME";
    s[1] = "";
    s[2] = "Roadster";
    s[3] = "Tourer";
    s[10] = "A";
    s[11] = "B";
    s[12] = "C";
    s[13] = "D";
    s[20] = "Springfield";
    s[21] = "Ohio";
    s[22] = "UNITED STATES (USA)";
    s[23] = "Acme Works";
    return s;
}

// VIN of WMI "WM1": positions 4-8 ABCDE, check digit 5, year S, plant F, 12-17 234567.
const std::string Vin = "WM1ABCDE5SF234567";

DecodeResult recordFor(const std::string& vin, const std::string& year, bool ambiguous,
                       const std::string& make = "Unknown") {
    // Series_Desc and Plant_Desc start as caller texts, so the tests can see whether the step
    // overwrites them.
    DecodeResult r;
    r.VIN = vin;
    r.WMI = vin.substr(0, 3);
    r.Make = make;
    r.ModelYear = year;
    r.YearAmbiguous = ambiguous;
    r.Series_Desc = "caller series";
    r.Plant_Desc = "caller plant";
    return r;
}

struct StepPack {
    PackedDecoder P;
    explicit StepPack(std::vector<VpicImageWmi> wmis) {
        VpicImage image;
        image.Strings = stepStrings();
        image.Wmis = std::move(wmis);
        P.openVpic(buildVpicImage(image));
    }
    void apply(DecodeResult& r, bool keepPlantDesc = false, const std::string& vin = Vin) {
        P.D.applyVpicPatterns(vin, r, keepPlantDesc);
    }
};

// MakeId defaults to 1, which the step tests read as "ACME".
VpicImageBlock block(std::vector<VpicImageGroup> groups, uint32_t makeId = 1) {
    VpicImageBlock b;
    b.MakeId = makeId;
    b.Groups = std::move(groups);
    return b;
}

// Every member that the step may write, for comparing a record before and after.
std::vector<std::string> stepMembers(const DecodeResult& r) {
    // YearAmbiguous is turned into text so that the whole record compares as one vector.
    return {r.Make,     r.ModelYear, r.YearAmbiguous ? "ambiguous" : "settled", r.Series_Desc, r.Plant_Desc,
            r.VpicModel, r.VpicSeriesTrim, r.VpicBody, r.VpicEngine, r.VpicFuel, r.VpicDrive, r.VpicPlant};
}

// Empty parts are dropped before joining, so no separator is doubled or left at either end, while
// a blank counts as text.
TEST(JoinNonEmpty, SkipsEmptyTextsSoNoSeparatorDangles) {
    struct Case {
        std::vector<std::string> parts;
        const char* joined;
        const char* why;
    } cases[] = {
        {{}, "", "empty list"},
        {{"", "", ""}, "", "only empty texts"},
        {{"", "X", ""}, "X", "one text between empties"},
        {{"A", "", "C"}, "A, C", "empty in the middle"},
        {{"A", "B", "C"}, "A, B, C", "all present"},
        {{" ", ""}, " ", "a blank is not empty"},
    };
    for (const Case& c : cases) {
        std::string joined;
        // joinNonEmpty is called with braced lists, so the switch spells out each list size the
        // cases use: 0, 2 or 3.
        switch (c.parts.size()) {
            case 0: joined = joinNonEmpty({}, ", "); break;
            case 2: joined = joinNonEmpty({c.parts[0], c.parts[1]}, ", "); break;
            default: joined = joinNonEmpty({c.parts[0], c.parts[1], c.parts[2]}, ", "); break;
        }
        EXPECT_EQ(joined, c.joined) << c.why;
    }
}

// None of these year texts, including "1979" and "0", gives a year the step uses, so every member
// it can write stays as it was.
TEST(VpicStep, UnusableModelYearChangesNothing) {
    StepPack p({wmiBlock("WM1", block({{0, 0, {pattern("", {{E::Model, 2}})}}}))});
    for (const char* year : {"Unknown", "Not encoded", "Not encoded (European-market BMW)", "", "1979", "0"}) {
        DecodeResult r = recordFor(Vin, year, false);
        const std::vector<std::string> before = stepMembers(r);
        p.apply(r);
        EXPECT_EQ(stepMembers(r), before) << year;
    }
}

// The year is read from the leading digits only, and anything after them is ignored. A run of
// digits too long for the integer saturates, and still falls in the open group from 2000, both
// alone and when its thirty-year twin is also formed.
TEST(VpicStep, LeadingDigitsGiveTheYearWithoutOverflow) {
    // Only an open-ended group from 2000 applies to a huge year.
    StepPack p({wmiBlock("WM1", block({{2000, 0, {pattern("", {{E::Model, 2}})}}}))});
    struct Case {
        const char* year;
        bool ambiguous;
        const char* model;
        const char* why;
    } cases[] = {
        {"1980", false, "", "below the group"},
        {"2005 (resolved via vPIC schema window)", false, "Roadster", "a note after the year"},
        {"1985 or 2015", false, "", "the first of two years"},
        {"99999999999999999999", false, "Roadster", "saturates instead of overflowing"},
        {"99999999999999999999", true, "Roadster", "its cycle twin is formed without overflow too"},
    };
    for (const Case& c : cases) {
        DecodeResult r = recordFor(Vin, c.year, c.ambiguous);
        p.apply(r);
        EXPECT_EQ(r.VpicModel, c.model) << c.why;
    }
}

// The pack has evidence only for 1985, so whether the record's candidate is 2015 or 1985, the year
// is rewritten with the schema-window note and the ambiguity is cleared.
TEST(VpicStep, AmbiguousYearIsSettledWhenOnlyOneCandidateApplies) {
    StepPack p({wmiBlock("WM1", block({{1980, 1999, {pattern("AB", {{E::Model, 2}})}},
                                       {2010, 0, {pattern("Z", {{E::Model, 3}})}}}))});
    for (const char* year : {"2015", "1985"}) {
        DecodeResult r = recordFor(Vin, year, true);
        p.apply(r);
        EXPECT_EQ(r.ModelYear, "1985 (resolved via vPIC schema window)") << year;
        EXPECT_FALSE(r.YearAmbiguous) << year;
        EXPECT_EQ(r.VpicModel, "Roadster") << year;
        EXPECT_EQ(r.Series_Desc, "decoded via vPIC patterns (see below)") << year;
    }
}

// A pattern longer than five elements carries vPIC's check-digit mark at VIN
// position 9 (stored as any character): it fills the record but is no
// evidence for a year. Plant patterns on position 11 ("F") are of that kind.
TEST(VpicStep, PatternsCarryingTheCheckDigitMarkFillTheRecordButDoNotDecideTheYear) {
    // The near group always matches "AB", and at 1985 it also has the mark pattern for the plant.
    // Only the far pattern changes from case to case, deciding whether 2015 also has evidence.
    struct Case {
        const char* farPattern;  // the one pattern of the 2010-and-later group
        const char* year;
        bool ambiguous;
        const char* why;
    } cases[] = {
        {".......F", "1985 (resolved via vPIC schema window)", false, "far year matched only by a mark pattern"},
        {"A", "1985", true, "far year matched by an ordinary pattern too"},
        {"A....", "1985", true, "five elements reach position 8 and carry no mark"},
        {"A.....", "1985 (resolved via vPIC schema window)", false, "six elements: the sixth stands for the mark"},
    };
    for (const Case& c : cases) {
        StepPack p({wmiBlock("WM1", block({{1980, 1999, {pattern("AB", {{E::Model, 2}}),
                                                         pattern(".......F", {{E::PlantCity, 20}})}},
                                           {2010, 0, {pattern(c.farPattern, {{E::Trim, 10}})}}}))});
        DecodeResult r = recordFor(Vin, "1985", true);
        p.apply(r);
        EXPECT_EQ(r.ModelYear, c.year) << c.why;
        EXPECT_EQ(r.YearAmbiguous, c.ambiguous) << c.why;
        EXPECT_EQ(r.VpicModel, "Roadster") << c.why;
        EXPECT_EQ(r.VpicPlant, "Springfield") << c.why;  // the mark pattern still applies
        EXPECT_EQ(r.Plant_Desc, "Springfield [vPIC]") << c.why;
    }
}

// The twin is thirty years later for years below 2010 and thirty years earlier from 2010 on: 2009
// gives 2039, 2010 gives 1980, and 2039 gives 2009. In each case the single one-year group holds
// only the twin.
TEST(VpicStep, CycleTwinIsThirtyYearsAwayOnTheOtherSideOf2010) {
    struct Case {
        const char* year;
        uint32_t groupYear;
        const char* resolved;
    } cases[] = {
        {"2009", 2039, "2039 (resolved via vPIC schema window)"},
        {"2010", 1980, "1980 (resolved via vPIC schema window)"},
        {"2039", 2009, "2009 (resolved via vPIC schema window)"},
    };
    for (const Case& c : cases) {
        StepPack p({wmiBlock("WM1", block({{c.groupYear, c.groupYear, {pattern("", {{E::Model, 2}})}}}))});
        DecodeResult r = recordFor(Vin, c.year, true);
        p.apply(r);
        EXPECT_EQ(r.ModelYear, c.resolved) << c.year;
    }
}

// When both years have evidence, the record's own year's result stays and the year text is left
// unresolved. "1985 or 2015" runs 1985 first, while "2015" runs 2015 first.
TEST(VpicStep, BothCandidatesApplyingKeepsTheFirstRunAndTheAmbiguity) {
    StepPack p({wmiBlock("WM1", block({{1980, 1999, {pattern("A", {{E::Model, 2}})}},
                                       {2010, 0, {pattern("A", {{E::Model, 3}})}}}))});
    DecodeResult r = recordFor(Vin, "1985 or 2015", true);
    p.apply(r);
    EXPECT_EQ(r.VpicModel, "Roadster");
    EXPECT_EQ(r.ModelYear, "1985 or 2015");
    EXPECT_TRUE(r.YearAmbiguous);

    DecodeResult later = recordFor(Vin, "2015", true);
    p.apply(later);
    EXPECT_EQ(later.VpicModel, "Tourer");  // the record's own year runs first
    EXPECT_EQ(later.ModelYear, "2015");
}

// A settled year is walked alone with no twin. At 2005 neither group applies, yet the block make
// is still written.
TEST(VpicStep, SettledYearRunsOnceAndNeverChangesTheYear) {
    StepPack p({wmiBlock("WM1", block({{1980, 1999, {pattern("A", {{E::Model, 2}})}},
                                       {2010, 0, {pattern("A", {{E::Model, 3}})}}}))});
    DecodeResult r = recordFor(Vin, "1995", false);
    p.apply(r);
    EXPECT_EQ(r.VpicModel, "Roadster");
    EXPECT_EQ(r.ModelYear, "1995");
    DecodeResult none = recordFor(Vin, "2005", false);
    p.apply(none);
    EXPECT_EQ(none.VpicModel, "");  // the make alone was found
    EXPECT_EQ(none.Make, "ACME");
    EXPECT_EQ(none.ModelYear, "2005");
}

// A found block clears the Vpic members even when no assignment applies. Series_Desc and
// Plant_Desc stay unchanged, and the year stays ambiguous.
TEST(VpicStep, BlockWithMakeButNoAssignmentWritesOnlyTheMakeAndEmptyMembers) {
    StepPack p({wmiBlock("WM1", block({{0, 0, {pattern("Z", {{E::Model, 2}})}}}))});
    DecodeResult r = recordFor(Vin, "2015", true);
    r.VpicModel = "stale";
    r.VpicPlant = "stale";
    p.apply(r);
    EXPECT_EQ(r.Make, "ACME");
    EXPECT_EQ(r.VpicModel, "");
    EXPECT_EQ(r.VpicPlant, "");
    EXPECT_EQ(r.Series_Desc, "caller series");
    EXPECT_EQ(r.Plant_Desc, "caller plant");
    EXPECT_EQ(r.ModelYear, "2015");
    EXPECT_TRUE(r.YearAmbiguous);
}

// Without a block for the VIN's key, or without a loaded pack, the record stays exactly as it was,
// ambiguity included.
TEST(VpicStep, NoBlockOrNoPackLeavesTheRecordAndTheAmbiguity) {
    StepPack p({wmiBlock("XX1", block({{0, 0, {pattern("", {{E::Model, 2}})}}}))});
    DecodeResult r = recordFor(Vin, "2015", true);
    const std::vector<std::string> before = stepMembers(r);
    p.apply(r);
    EXPECT_EQ(stepMembers(r), before);

    Decoder unloaded;  // the loader's one attempt is spent, the view stays empty
    unloaded.loadVpicPatterns();
    unloaded.VpicPatterns = VpicPatternPackView{};
    DecodeResult u = recordFor(Vin, "2015", true);
    unloaded.applyVpicPatterns(Vin, u, false);
    EXPECT_EQ(stepMembers(u), before);
}

// Unlike matchVpicPatterns, the step falls back to the WMI's block after the six-character key
// misses. "WM1999" thus reaches the "WM1   " block, while "WM9555" finds neither.
TEST(VpicStep, SmallVolumeBlockIsUsedWhenTheIndexHoldsIt) {
    // "WM9" has blocks only under small-volume keys (positions 1-3 and 12-14);
    // "WM1" has both forms.
    StepPack p({
        wmiBlock("WM1   ", block({{0, 0, {pattern("", {{E::Model, 3}})}}})),
        wmiBlock("WM1234", block({{0, 0, {pattern("", {{E::Model, 2}})}}})),
        wmiBlock("WM9234", block({{0, 0, {pattern("A", {{E::Model, 2}})}}})),
        wmiBlock("WM9777", block({{0, 0, {pattern("", {{E::Model, 3}})}}})),
    });
    struct Case {
        std::string vin;
        const char* model;
        const char* why;
    } cases[] = {
        {"WM9ABCDE5SF234567", "Roadster", "small-volume block of positions 1-3 + 12-14"},
        {"WM9ABCDE5SF777567", "Tourer", "another small-volume block of the same WMI"},
        {"WM9ABCDE5SF555567", "", "no block for these positions 12-14, nor for the WMI"},
        {"WM1ABCDE5SF234567", "Roadster", "six-character block before the WMI's"},
        {"WM1ABCDE5SF999567", "Tourer", "no six-character block: the WMI's"},
    };
    for (const Case& c : cases) {
        DecodeResult r = recordFor(c.vin, "2015", false);
        p.apply(r, false, c.vin);
        EXPECT_EQ(r.VpicModel, c.model) << c.why;
    }
}

// The block make replaces Make only when Make is exactly "Unknown" and the make element is not
// empty.
TEST(VpicStep, MakeIsReplacedOnlyWhenUnknownAndTheElementIsNotEmpty) {
    struct Case {
        uint32_t makeId;
        const char* make;
        const char* after;
        const char* why;
    } cases[] = {
        {1, "Unknown", "ACME", "unknown make gets the block's"},
        {1, "BMW", "BMW", "a known make stays"},
        {1, "unknown", "unknown", "exactly \"Unknown\", case-sensitive"},
        {2, "Unknown", "Unknown", "empty make element: stays"},
    };
    for (const Case& c : cases) {
        StepPack p({wmiBlock("WM1", block({{0, 0, {pattern("", {{E::Model, 2}})}}}, c.makeId))});
        DecodeResult r = recordFor(Vin, "2015", false, c.make);
        p.apply(r);
        EXPECT_EQ(r.Make, c.after) << c.why;
    }
}

// The step's members for one matching pattern that assigns the given elements.
DecodeResult stepWith(std::vector<VpicImageAssignment> assignments, bool keepPlantDesc = false) {
    StepPack p({wmiBlock("WM1", block({{0, 0, {pattern("", std::move(assignments))}}}))});
    DecodeResult r = recordFor(Vin, "2015", false);
    p.apply(r, keepPlantDesc);
    return r;
}

// Series and Series2 are joined with "/", and so are Trim and Trim2. The two results are then
// joined with ", ", skipping empty parts; in the last case string 1 is empty.
TEST(VpicStep, SeriesAndTrimJoinWithSlashThenComma) {
    struct Case {
        std::vector<VpicImageAssignment> set;
        const char* text;
        const char* why;
    } cases[] = {
        {{{E::Series, 10}, {E::Series2, 11}, {E::Trim2, 12}}, "A/B, C", "series pair and the second trim"},
        {{{E::Trim2, 12}}, "C", "second trim alone"},
        {{{E::Series, 10}, {E::Trim, 12}, {E::Trim2, 13}}, "A, C/D", "trim pair"},
        {{{E::Series2, 11}}, "B", "second series alone"},
        {{{E::Series, 1}, {E::Trim, 1}}, "", "all empty"},
    };
    for (const Case& c : cases) EXPECT_EQ(stepWith(c.set).VpicSeriesTrim, c.text) << c.why;
}

// Cylinders get " cyl", litres " L" and brake power " hp". Empty items are dropped along with
// their units, and the rest are joined with ", ".
TEST(VpicStep, EngineItemsCarryTheirUnitsAndSkipEmptyOnes) {
    struct Case {
        std::vector<VpicImageAssignment> set;
        const char* text;
        const char* why;
    } cases[] = {
        {{{E::EngineNumberOfCylinders, 30}, {E::DisplacementL, 31}}, "s30 cyl, s31 L", "cylinders and litres"},
        {{{E::ElectrificationLevel, 32}}, "s32", "electrification alone"},
        {{{E::EngineModel, 33}, {E::EngineBrakeHpFrom, 34}, {E::ElectrificationLevel, 32}},
         "s33, s34 hp, s32", "model, power, electrification"},
        {{{E::EngineNumberOfCylinders, 1}, {E::DisplacementL, 1}}, "", "empty items leave no bare unit"},
    };
    for (const Case& c : cases) EXPECT_EQ(stepWith(c.set).VpicEngine, c.text) << c.why;
}

// City, state and country are joined with ", ". The company goes in parentheses, with a blank
// before it only when a place comes first.
TEST(VpicStep, PlantJoinsPlaceAndPutsTheCompanyInParentheses) {
    struct Case {
        std::vector<VpicImageAssignment> set;
        const char* text;
        const char* why;
    } cases[] = {
        {{{E::PlantCity, 20}, {E::PlantState, 21}, {E::PlantCountry, 22}, {E::PlantCompanyName, 23}},
         "Springfield, Ohio, UNITED STATES (USA) (Acme Works)", "all four"},
        {{{E::PlantCompanyName, 23}}, "(Acme Works)", "company alone, no blank before"},
        {{{E::PlantCountry, 22}}, "UNITED STATES (USA)", "country alone"},
        {{{E::PlantCity, 20}, {E::PlantCountry, 22}}, "Springfield, UNITED STATES (USA)", "no state"},
    };
    for (const Case& c : cases) EXPECT_EQ(stepWith(c.set).VpicPlant, c.text) << c.why;
}

// Plant_Desc becomes VpicPlant plus " [vPIC]" only when a plant was composed and keepPlantDesc is
// false.
TEST(VpicStep, PlantDescriptionFollowsThePlantUnlessTheCallerKeepsItsOwn) {
    EXPECT_EQ(stepWith({{E::PlantCountry, 22}}, false).Plant_Desc, "UNITED STATES (USA) [vPIC]");
    EXPECT_EQ(stepWith({{E::PlantCountry, 22}}, true).Plant_Desc, "caller plant");
    EXPECT_EQ(stepWith({{E::Model, 2}}, false).Plant_Desc, "caller plant");
    EXPECT_EQ(stepWith({{E::Model, 2}}, true).Plant_Desc, "caller plant");
}

// Series_Desc is replaced only when a Model value was chosen, while body, fuel and drive are still
// filled in.
TEST(VpicStep, SeriesDescriptionChangesOnlyWithAModel) {
    const DecodeResult noModel = stepWith({{E::BodyClass, 3}, {E::FuelTypePrimary, 4}, {E::DriveType, 5}});
    EXPECT_EQ(noModel.Series_Desc, "caller series");
    EXPECT_EQ(noModel.VpicBody, "Tourer");
    EXPECT_EQ(noModel.VpicFuel, "s4");
    EXPECT_EQ(noModel.VpicDrive, "s5");
    EXPECT_EQ(stepWith({{E::Model, 2}}).Series_Desc, "decoded via vPIC patterns (see below)");
}

}  // namespace
