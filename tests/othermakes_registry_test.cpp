/*
 * These tests check the WMI registry lookups lookupWmi, findWmiEntry and detectMake against images
 * of sorted records, each with a key, a manufacturer name, a vehicle-type index and a country
 * index. For a VIN of exactly seventeen characters, lookupWmi first tries the six-character key
 * made of positions 1-3 and 12-14, then the three-character WMI. An entry whose name is empty or
 * lies outside the name blob counts as a miss. Type and country indexes beyond their lists yield
 * empty text.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "othermakes_fixtures.h"

namespace {

// Each record gives key, name, type index and country index. The out-of-range indexes 255, 7 and
// 200 test the empty-text fallback.
WmiImage registryImage() {
    WmiImage w;
    w.VehicleTypes = {"Passenger Car", "Truck"};
    w.Countries = {"JAPAN", "GERMANY"};
    // Sorted by key bytes: a three-character key (NUL padded) before its
    // six-character keys.
    w.Records = {
        {"1F0", "FORD MOTOR COMPANY, USA", 0, 255},
        {"1F1", "FORDSON TRACTORS", 1, 255},
        {"1F2", "Ford-like Carts", 1, 255},
        {"1F3", "ACME BUSES", 1, 255},
        {"JT2", "TOYOTA MOTOR CORPORATION", 0, 0},
        {"WM9", "WM NINE GMBH", 1, 1},
        {"WM9ABC", "SMALL MAKER ABC", 0, 1},
        {"WM9DEF", "", 0, 1},
        {"WM9GHJ", "BROKEN OFFSET", 0, 1},
        {"WMX", "NO TYPE", 7, 200},
    };
    return w;
}

struct RegistryPack {
    PackedDecoder P;
    BuiltImage Built;
    RegistryPack() {
        BuiltImage image = buildWmiImage(registryImage());
        // "BROKEN OFFSET" (record 8) points past the name blob.
        const uint32_t blobSize = readU32Le(image.Bytes.data(), image.BlobSizeAt);
        // The test treats index entries as 12 bytes with the name offset at byte 6. This writes
        // blobSize into record 8's offset, which points one past the blob's end.
        putU32At(image.Bytes, image.IndexAt + 8 * 12 + 6, blobSize);
        P.openWmi(std::move(image));
    }
};

// The six-character key is tried only for seventeen-character VINs. If that key misses, or its
// entry is a miss, the WMI's entry is used and SmallVolume stays false. VINs shorter than three
// characters find nothing.
TEST(WmiRegistry, SmallVolumeKeyFirstThenTheWmi) {
    RegistryPack p;
    struct Case {
        std::string vin;
        bool found, smallVolume;
        const char* name;
        const char* type;
        const char* country;
        const char* why;
    } cases[] = {
        {"WM9AAAAA1AAABC123", true, true, "SMALL MAKER ABC", "Passenger Car", "GERMANY",
         "six-character key wins over the WMI's entry"},
        {"WM9AAAAA1AAXYZ123", true, false, "WM NINE GMBH", "Truck", "GERMANY", "no six-character entry: the WMI"},
        {"WM9AAAAA1AADEF123", true, false, "WM NINE GMBH", "Truck", "GERMANY",
         "six-character entry with an empty name counts as a miss"},
        {"WM9AAAAA1AAGHJ123", true, false, "WM NINE GMBH", "Truck", "GERMANY",
         "six-character entry with its name outside the blob counts as a miss"},
        {"JT2AAAAA1AA123456", true, false, "TOYOTA MOTOR CORPORATION", "Passenger Car", "JAPAN", "three only"},
        {"1F0AAAAA1AA123456", true, false, "FORD MOTOR COMPANY, USA", "Passenger Car", "", "country 255"},
        {"WMXAAAAA1AA123456", true, false, "NO TYPE", "", "", "type and country beyond their lists"},
        {"ZZZAAAAA1AA123456", false, false, "", "", "", "above the last key"},
        {"000AAAAA1AA123456", false, false, "", "", "", "below the first key"},
        {"JT1AAAAA1AA123456", false, false, "", "", "", "between keys"},
        {"jt2AAAAA1AA123456", false, false, "", "", "", "lower case never matches"},
        {"WM9AAAAA1AB", true, false, "WM NINE GMBH", "Truck", "GERMANY", "11 characters: the WMI only"},
        {"WM9AAAAA1AAABC1234", true, false, "WM NINE GMBH", "Truck", "GERMANY", "18 characters: the WMI only"},
        {"WM9AAAAA1AAABC12", true, false, "WM NINE GMBH", "Truck", "GERMANY", "16 characters: the WMI only"},
        {"WM9", true, false, "WM NINE GMBH", "Truck", "GERMANY", "three characters"},
        {"WM", false, false, "", "", "", "two characters"},
        {"", false, false, "", "", "", "empty"},
    };
    for (const Case& c : cases) {
        const WmiResult r = p.P.D.lookupWmi(c.vin);
        EXPECT_EQ(r.Found, c.found) << c.why;
        EXPECT_EQ(r.SmallVolume, c.smallVolume) << c.why;
        EXPECT_EQ(r.ManufacturerName, c.name) << c.why;
        EXPECT_EQ(r.VehicleTypeName, c.type) << c.why;
        EXPECT_EQ(r.CountryName, c.country) << c.why;
    }
}

// An empty name makes the entry a miss while its type and country are still filled in. A name
// offset past the blob also makes it a miss, and then neither list is read.
TEST(WmiRegistry, EntryWithEmptyNameIsNotFoundButKeepsItsLists) {
    RegistryPack p;
    const unsigned char key[6] = {'W', 'M', '9', 'D', 'E', 'F'};
    const WmiResult r = p.P.D.findWmiEntry(key);
    EXPECT_FALSE(r.Found);
    EXPECT_EQ(r.ManufacturerName, "");
    EXPECT_EQ(r.VehicleTypeName, "Passenger Car");
    EXPECT_EQ(r.CountryName, "GERMANY");
    const unsigned char broken[6] = {'W', 'M', '9', 'G', 'H', 'J'};
    const WmiResult b = p.P.D.findWmiEntry(broken);
    EXPECT_FALSE(b.Found);
    EXPECT_EQ(b.VehicleTypeName, "");  // nothing read past the bad offset
}

TEST(WmiRegistry, NameWithoutTerminatorEndsWithTheBlob) {
    WmiImage w;
    w.Records = {{"AAA", "FIRST", 0, 255}, {"ZZZ", "LASTNAME", 0, 255}};
    BuiltImage image = buildWmiImage(w);
    // Drop the blob's final NUL and shrink its size by one.
    const uint32_t blobSize = readU32Le(image.Bytes.data(), image.BlobSizeAt);
    // The blob follows its four-byte size field, so this erases the blob's last byte, the final
    // NUL, and leaves the last name running to the blob's end.
    image.Bytes.erase(image.Bytes.begin() + image.BlobSizeAt + 4 + blobSize - 1);
    putU32At(image.Bytes, image.BlobSizeAt, blobSize - 1);
    PackedDecoder p;
    p.openWmi(std::move(image));
    EXPECT_EQ(p.D.lookupWmi("ZZZ").ManufacturerName, "LASTNAME");
    EXPECT_EQ(p.D.lookupWmi("AAA").ManufacturerName, "FIRST");
}

// Search edges for index sizes zero, one and two: each record's own key is found, and probes
// below, between and above the keys are not.
TEST(WmiRegistry, SearchOverZeroOneAndTwoRecords) {
    struct Case {
        std::vector<std::string> keys;
        const char* wmi;
        bool found;
        const char* why;
    } cases[] = {
        {{}, "AAA", false, "empty index"},
        {{"MMM"}, "MMM", true, "the only record"},
        {{"MMM"}, "AAA", false, "below the only record"},
        {{"MMM"}, "ZZZ", false, "above the only record"},
        {{"MMM", "PPP"}, "MMM", true, "first of two"},
        {{"MMM", "PPP"}, "PPP", true, "second of two"},
        {{"MMM", "PPP"}, "NNN", false, "between two"},
        {{"MMM", "PPP"}, "ZZZ", false, "above two"},
    };
    for (const Case& c : cases) {
        WmiImage w;
        for (const std::string& k : c.keys) w.Records.push_back({k, "NAME " + k, 0, 255});
        PackedDecoder p;
        p.openWmi(buildWmiImage(w));
        const WmiResult r = p.D.lookupWmi(c.wmi);
        EXPECT_EQ(r.Found, c.found) << c.why;
        EXPECT_EQ(r.ManufacturerName, c.found ? "NAME " + std::string(c.wmi) : "") << c.why;
    }
}

TEST(WmiRegistry, UnloadedRegistryFindsNothing) {
    Decoder d;
    d.loadWmiRegistry();
    // Whatever the load did, the view is replaced with an empty one, so the lookup must find
    // nothing.
    d.WmiRegistry = WmiRegistryPackView{};
    const WmiResult r = d.lookupWmi("JT2AAAAA1AA123456");
    EXPECT_FALSE(r.Found);
    EXPECT_EQ(r.ManufacturerName, "");
}

// For 1F VINs the registered name decides: "Ford" if the name contains upper-case "FORD",
// otherwise "Unknown". A WMI missing from the registry still gives "Ford".
TEST(WmiRegistry, MakeDetectionOfOneFVinsReadsTheRegisteredName) {
    RegistryPack p;
    struct Case {
        const char* vin;
        const char* make;
        const char* why;
    } cases[] = {
        {"1F1AAAAA1AA123456", "Ford", "FORD inside a longer word"},
        {"1F2AAAAA1AA123456", "Unknown", "mixed-case Ford does not count"},
        {"1F3AAAAA1AA123456", "Unknown", "name without FORD"},
        {"1F4AAAAA1AA123456", "Ford", "not registered"},
    };
    for (const Case& c : cases) EXPECT_EQ(p.P.D.detectMake(c.vin), c.make) << c.why;
}

}  // namespace
