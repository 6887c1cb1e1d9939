/*
 * Tests the structural decode of 17-character VINs from makes without their own decoder, against a
 * small in-memory registry and pattern pack built by StructuralPack. Each test builds a fresh pack
 * and decodes one or more VINs through decodeStructural. The tests check the positional split of
 * the VIN, the manufacturer and vehicle-type texts drawn from the registry, and the members
 * assigned by matching pattern blocks. They also check how the model-year code, an optionally
 * asserted year and the year ranges of pattern groups together settle or leave open the model
 * year.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "othermakes_fixtures.h"

namespace {

using E = VpicElement;

// Expected in the description fields whenever nothing resolves them.
constexpr char NotDecoded[] = "Not decoded (make not supported)";

// A registry and a pattern pack for WMIs "JT2" (type and country), "NOC" (no
// country), "WM9" with small-volume maker "WM9ABC", and the pattern blocks of
// "JT2" (model from 1990 to 1999 only, plant from any year) and "NOC".
struct StructuralPack {
    PackedDecoder P;
    StructuralPack() {
        WmiImage w;
        w.VehicleTypes = {"Passenger Car"};
        w.Countries = {"JAPAN"};
        // Each row is key, name, vehicle-type index and country index; "NOC" uses country 255 for
        // no country, and "WM9" uses type 5, past the one-entry type list.
        w.Records = {
            {"JT2", "TOYOTA MOTOR CORPORATION", 0, 0},
            {"NOC", "NO COUNTRY WORKS", 0, 255},
            {"WM9", "WM NINE", 5, 0},
            {"WM9ABC", "SMALL MAKER ABC", 0, 0},
        };
        P.openWmi(buildWmiImage(w));

        VpicImage v;
        // Assignments index this list from 0, while MakeId is 1 plus an index: MakeId 1 gives
        // "TOYOTA" and MakeId 7 gives "MAKER ABC", but assignment index 7 gives "Kit Car".
        v.Strings = {"TOYOTA", "Corolla", "Sedan", "Toyota City", "JAPAN", "Gasoline", "MAKER ABC", "Kit Car"};
        VpicImageBlock jt2;
        jt2.MakeId = 1;
        // This group applies only to model years 1990 through 1999.
        jt2.Groups.push_back({1990, 1999, {pattern("AE", {{E::Model, 1}, {E::BodyClass, 2}})}});
        // A 0 to 0 range places no year limit on the group.
        jt2.Groups.push_back({0, 0, {pattern("", {{E::PlantCity, 3}, {E::PlantCountry, 4}, {E::FuelTypePrimary, 5}})}});
        // MakeId stays 0, so this block names no make.
        VpicImageBlock noc;
        noc.Groups.push_back({0, 0, {pattern("", {{E::FuelTypePrimary, 5}})}});
        VpicImageBlock small;
        small.MakeId = 7;
        small.Groups.push_back({0, 0, {pattern("", {{E::Model, 7}})}});
        // A six-character key matches VIN positions 1-3 plus 12-14, so "WM9AE92E5S3ABC456" (ABC at
        // 12-14) selects this block.
        v.Wmis = {wmiBlock("JT2", jt2), wmiBlock("NOC", noc), wmiBlock("WM9ABC", small)};
        P.openVpic(buildVpicImage(v));
    }
    // A year of 0 asserts no model year.
    DecodeResult decode(const std::string& vin, int32_t year = 0) { return P.D.decodeStructural(vin, "Unknown", year); }
};

TEST(StructuralDecode, PositionalFieldsAndRegistryTexts) {
    StructuralPack p;
    const DecodeResult r = p.decode("JT2AE92E5S3123456");
    EXPECT_EQ(r.VIN, "JT2AE92E5S3123456");
    EXPECT_EQ(r.Period, "17-char (structural decode)");
    EXPECT_EQ(r.WMI, "JT2");
    EXPECT_EQ(r.WMI_Desc, "TOYOTA MOTOR CORPORATION (JAPAN) [vPIC]");
    EXPECT_EQ(r.VehicleType_Desc, "Passenger Car [vPIC]");
    EXPECT_EQ(r.VehicleType, "");
    EXPECT_EQ(r.GVWClass, "");
    EXPECT_EQ(r.GVWClass_Desc, "N/A");
    // Series is VIN positions 4-7 and Engine is position 8.
    EXPECT_EQ(r.Series, "AE92");
    EXPECT_EQ(r.Engine, "E");
    EXPECT_EQ(r.Engine_Desc, NotDecoded);
    EXPECT_EQ(r.CheckDigit, "5");  // as written, right or wrong
    EXPECT_EQ(r.ModelYearCode, "S");
    EXPECT_EQ(r.Plant, "3");
    EXPECT_EQ(r.Sequence, "123456");
    EXPECT_EQ(r.CheckDigitExpected, "");
    // The check digit is only copied, never computed, so no expected value or status is reported.
    EXPECT_EQ(r.CheckDigitStatus, "NA");
    // Position 7 is a digit: 1995 first, then 2025; both runs assign (the
    // plant pattern has no years), so the year stays open, from the 1995 run.
    EXPECT_EQ(r.ModelYear, "1995");
    EXPECT_TRUE(r.YearAmbiguous);
    EXPECT_FALSE(r.YearFromOption);
    EXPECT_EQ(r.Make, "TOYOTA");
    EXPECT_EQ(r.VpicModel, "Corolla");
    EXPECT_EQ(r.VpicBody, "Sedan");
    EXPECT_EQ(r.VpicFuel, "Gasoline");
    EXPECT_EQ(r.Series_Desc, "decoded via vPIC patterns (see below)");
    EXPECT_EQ(r.VpicPlant, "Toyota City, JAPAN");
    EXPECT_EQ(r.Plant_Desc, "Toyota City, JAPAN [vPIC]");
}

TEST(StructuralDecode, RegistryOutcomesShapeTheManufacturerText) {
    StructuralPack p;
    struct Case {
        const char* vin;
        const char* wmiDesc;
        const char* typeDesc;
        const char* why;
    } cases[] = {
        {"NOCAE92E5S3123456", "NO COUNTRY WORKS [vPIC]", "Passenger Car [vPIC]", "no country: no parentheses"},
        {"WM9AE92E5S3ABC456", "SMALL MAKER ABC (JAPAN) [vPIC, small-volume WMI 1-3+12-14]", "Passenger Car [vPIC]",
         "small-volume key"},
        {"WM9AE92E5S3XYZ456", "WM NINE (JAPAN) [vPIC]", NotDecoded, "vehicle type beyond the list"},
        {"ZZZAE92E5S3123456", "Unknown manufacturer", NotDecoded, "not registered"},
    };
    for (const Case& c : cases) {
        // The decode may fail each case separately; the why text names the failing case.
        const DecodeResult r = p.decode(c.vin);
        EXPECT_EQ(r.WMI_Desc, c.wmiDesc) << c.why;
        EXPECT_EQ(r.VehicleType_Desc, c.typeDesc) << c.why;
    }
}

TEST(StructuralDecode, SmallVolumeVinGetsItsOwnPatternBlock) {
    StructuralPack p;
    const DecodeResult r = p.decode("WM9AE92E5S3ABC456");
    EXPECT_EQ(r.Make, "MAKER ABC");
    EXPECT_EQ(r.VpicModel, "Kit Car");
    // Positions 12-14 "XYZ" miss the small-volume key, and the plain "WM9" has no pattern block.
    const DecodeResult other = p.decode("WM9AE92E5S3XYZ456");
    EXPECT_EQ(other.Make, "Unknown");
    EXPECT_EQ(other.VpicModel, "");
}

TEST(StructuralDecode, UnregisteredVinMayStillHaveVpicMembers) {
    StructuralPack p;
    const DecodeResult r = p.decode("NOCAE92E5S3123456");
    EXPECT_EQ(r.VpicFuel, "Gasoline");
    EXPECT_EQ(r.Make, "Unknown");  // the block names no make
    // Plant and series texts need members that this block never assigns.
    EXPECT_EQ(r.Plant_Desc, NotDecoded);
    EXPECT_EQ(r.Series_Desc, NotDecoded);
}

// Each of these position-10 codes yields no year, so no group matches, not even a group without
// year limits. An asserted year is not used either.
TEST(StructuralDecode, YearCodeWithoutAYearMatchesNothing) {
    StructuralPack p;
    struct Case {
        const char* vin;
        const char* year;
        const char* why;
    } cases[] = {
        {"JT2AE92E500123456", "Not encoded", "position 10 '0'"},
        {"JT2AE92E5U0123456", "Unknown", "position 10 'U'"},
        {"JT2AE92E5Z0123456", "Unknown", "position 10 'Z'"},
    };
    for (const Case& c : cases) {
        // The results must be the same without an asserted year and with 1995.
        for (int32_t asserted : {0, 1995}) {
            const DecodeResult r = p.decode(c.vin, asserted);
            EXPECT_EQ(r.ModelYear, c.year) << c.why;
            EXPECT_FALSE(r.YearAmbiguous) << c.why;
            EXPECT_FALSE(r.YearFromOption) << c.why << ": no asserted year applies";
            EXPECT_EQ(r.Make, "Unknown") << c.why;
            EXPECT_EQ(r.VpicModel, "") << c.why;
            EXPECT_EQ(r.VpicFuel, "") << c.why;
            EXPECT_EQ(r.VpicPlant, "") << c.why;
            EXPECT_EQ(r.Series_Desc, NotDecoded) << c.why;
            EXPECT_EQ(r.Engine_Desc, NotDecoded) << c.why;
            EXPECT_EQ(r.Plant_Desc, NotDecoded) << c.why;
        }
    }
}

TEST(StructuralDecode, AmbiguousYearStaysWhenBothOrNeitherCandidateApplies) {
    StructuralPack p;
    // Position 7 a letter: S is 2025 (twin 1995); 1995 has the model pattern,
    // the plant pattern applies to both, so exactly 1995 assigns more: both
    // candidates assign, the year stays ambiguous.
    const DecodeResult r = p.decode("JT2AE9AE5S3123456");
    // The 2025 run comes first for a letter at position 7. It sets the reported year and the
    // members.
    EXPECT_EQ(r.ModelYear, "2025");
    EXPECT_TRUE(r.YearAmbiguous);
    EXPECT_EQ(r.VpicModel, "");  // the 2025 run's members
    EXPECT_EQ(r.VpicFuel, "Gasoline");
}

TEST(StructuralDecode, AssertedYearSettlesTheYearBeforeTheVpicStep) {
    StructuralPack p;
    // Asserting 1995 picks one candidate before matching, so the 1990 to 1999 model pattern
    // applies. Asserting 2025 leaves the model empty.
    const DecodeResult r = p.decode("JT2AE9AE5S3123456", 1995);
    EXPECT_EQ(r.ModelYear, "1995");
    EXPECT_FALSE(r.YearAmbiguous);
    EXPECT_TRUE(r.YearFromOption);
    EXPECT_EQ(r.VpicModel, "Corolla");
    const DecodeResult late = p.decode("JT2AE9AE5S3123456", 2025);
    EXPECT_EQ(late.ModelYear, "2025");
    EXPECT_EQ(late.VpicModel, "");
}

}  // namespace
