// Other-make VINs decoded through decodeVin on the embedded registry and
// pattern packs.
#include <gtest/gtest.h>

#include <string>

#include "othermakes_fixtures.h"

namespace {

// Each sample VIN must resolve, through the embedded registry alone, to its manufacturer with
// country and to its vehicle type, each marked as coming from vPIC.
TEST(OtherMakesEmbedded, RegistryNamesManufacturerCountryAndType) {
    EmbeddedDecoder e;
    // Without the registry none of the lookups below could succeed, so the test stops here.
    ASSERT_TRUE(e.Wmi) << "the embedded WMI registry does not load";
    struct Case {
        const char* vin;
        const char* wmiDesc;
        const char* typeDesc;
    } cases[] = {
        {"1HGCM82633A004352", "AMERICAN HONDA MOTOR CO., INC. (UNITED STATES (USA)) [vPIC]", "Passenger Car [vPIC]"},
        {"5YJ3E1EA2KF317000", "TESLA, INC. (UNITED STATES (USA)) [vPIC]", "Passenger Car [vPIC]"},
        {"JN1AZ4EH7DM430111", "NISSAN MOTOR COMPANY, LTD (JAPAN) [vPIC]", "Passenger Car [vPIC]"},
    };
    for (const Case& c : cases) {
        const DecodeResult r = e.D.decodeVin(c.vin, 0);
        // Every VIN here takes the structural 17-character path.
        EXPECT_EQ(r.Period, "17-char (structural decode)") << c.vin;
        EXPECT_EQ(r.WMI_Desc, c.wmiDesc) << c.vin;
        EXPECT_EQ(r.VehicleType_Desc, c.typeDesc) << c.vin;
        // The samples carry valid check digits, so a wrong status points to the check-digit code
        // rather than to the sample data.
        EXPECT_EQ(r.CheckDigitStatus, "PASS") << c.vin;
    }
}

// Make, model, body, fuel and year for each VIN come from the embedded pattern pack.
TEST(OtherMakesEmbedded, VpicPatternsGiveMakeModelBodyAndFuel) {
    EmbeddedDecoder e;
    ASSERT_TRUE(e.Vpic) << "the embedded vPIC pattern pack does not load";
    struct Case {
        const char* vin;
        const char* make;
        const char* model;
        const char* body;
        const char* fuel;
        const char* year;
    } cases[] = {
        {"1HGCM82633A004352", "Honda", "Accord", "Coupe", "Gasoline", "2003 (resolved via vPIC schema window)"},
        {"5YJ3E1EA2KF317000", "Tesla", "Model 3", "Sedan/Saloon", "Electric", "2019 (resolved via vPIC schema window)"},
        {"JN1AZ4EH7DM430111", "Nissan", "370Z", "Coupe", "Gasoline", "2013 (resolved via vPIC schema window)"},
    };
    for (const Case& c : cases) {
        const DecodeResult r = e.D.decodeVin(c.vin, 0);
        EXPECT_EQ(r.Make, c.make) << c.vin;
        EXPECT_EQ(r.VpicModel, c.model) << c.vin;
        EXPECT_EQ(r.VpicBody, c.body) << c.vin;
        EXPECT_EQ(r.VpicFuel, c.fuel) << c.vin;
        // The year text records that it was settled through the vPIC schema window.
        EXPECT_EQ(r.ModelYear, c.year) << c.vin;
        // Makes other than Ford get this fixed series text, pointing to the vPIC fields.
        EXPECT_EQ(r.Series_Desc, "decoded via vPIC patterns (see below)") << c.vin;
    }
}

// Both packs must load, since the registry names the maker and the pattern block supplies body and
// year.
TEST(OtherMakesEmbedded, SmallVolumeVinUsesItsOwnPatternBlock) {
    EmbeddedDecoder e;
    ASSERT_TRUE(e.Wmi && e.Vpic) << "an embedded pack does not load";
    // Positions 1-3 "109" with 12-14 "123": the registry's and the pattern
    // pack's small-volume key.
    const DecodeResult r = e.D.decodeVin("109AAAAA8FA123001", 0);
    // The registry result is marked as a small-volume WMI keyed on positions 1-3 and 12-14.
    EXPECT_EQ(r.WMI_Desc, "OK Trailer Mfg. (UNITED STATES (USA)) [vPIC, small-volume WMI 1-3+12-14]");
    EXPECT_EQ(r.Make, "OK Trailer Mfg.");
    EXPECT_EQ(r.VpicModel, "OK Trailer Mfg.");
    EXPECT_EQ(r.VpicBody, "Trailer");
    EXPECT_EQ(r.ModelYear, "2015 (resolved via vPIC schema window)");
}

// lookupWmi alone flags the small-volume case and names the maker found by positions 12 to 14.
// decodeVin then shows the same name with the small-volume note.
TEST(OtherMakesEmbedded, SmallVolumeMakerIsNamedByPositions12To14) {
    EmbeddedDecoder e;
    ASSERT_TRUE(e.Wmi) << "the embedded WMI registry does not load";
    const WmiResult r = e.D.lookupWmi("1J9AAAAA01A124001");
    EXPECT_TRUE(r.Found);
    EXPECT_TRUE(r.SmallVolume);
    EXPECT_EQ(r.ManufacturerName, "JAY'S INC.");
    EXPECT_EQ(r.VehicleTypeName, "Trailer");
    const DecodeResult d = e.D.decodeVin("1J9AAAAA01A124001", 0);
    EXPECT_EQ(d.WMI_Desc, "JAY'S INC. (UNITED STATES (USA)) [vPIC, small-volume WMI 1-3+12-14]");
}

// When the model year is not encoded, this Honda-like VIN gets no vPIC make or model and no series
// decode.
TEST(OtherMakesEmbedded, YearNotEncodedLeavesTheVpicMembersEmpty) {
    EmbeddedDecoder e;
    const DecodeResult r = e.D.decodeVin("1HGCM826303A04352", 0);
    EXPECT_EQ(r.ModelYear, "Not encoded");
    // An absent year is reported as not encoded, not as ambiguous.
    EXPECT_FALSE(r.YearAmbiguous);
    EXPECT_EQ(r.Make, "Unknown");
    EXPECT_EQ(r.VpicModel, "");
    EXPECT_EQ(r.Series_Desc, "Not decoded (make not supported)");
}

}  // namespace
