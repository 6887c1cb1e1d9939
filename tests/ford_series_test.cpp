/*
 * Checks the decoder's FordSeriesFrom1999 table and the FordSeriesFrom1999Rows array it is built
 * from. The tests compare quoted texts byte for byte, check that the rows follow the listed key
 * order and cover every listed key, and check that composed Transit texts keep their layout. They
 * also run full VINs through decodeFord1999 for a known key and for unknown ones. Every test
 * shares one Decoder made on first use. The last test runs an external generator and compares its
 * output with the committed rows file, and it skips itself when the generator cannot run.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "tables/decoder.h"
#include "tables/rows/rows.h"

namespace {

// Every key of the table, in table order.
const char* const AllKeys[] = {
    "P8C", "P8F", "P8T", "P8U", "P8R", "P8S", "P9C", "P9D", "P9E", "P9F", "P9G", "P9H", "P9J", "K1R", "K1S", "K2R",
    "K3R", "K3S", "K4S", "P11", "P13", "P20", "P22", "P31", "P33", "P34", "P36", "P37", "P38", "P39", "P40", "P42",
    "P44", "P45", "P48", "P49", "P52", "P53", "P55", "P56", "P58", "P59", "P60", "P64", "P70", "P71", "P72", "P73",
    "P74", "P0G", "P0H", "P0K", "P0D", "P0L", "P0T", "P0P", "P0R", "P0S", "P0V", "P0C", "P0M", "P0W", "P0A", "P8K",
    "P8J", "M01", "M02", "M07", "M08", "M40", "M41", "M42", "M43", "M50", "M53", "M55", "M58", "M59", "T60", "T61",
    "T62", "M74", "M75", "M26", "M28", "M88", "M93", "M94", "M81", "M82", "M83", "M84", "M85", "M86", "M87", "M97",
    "L5A", "L5B", "L5E", "L5F", "L5M", "L5K", "L5L", "L9P", "L9V", "L9S", "L9R", "L9N", "L9A", "L9B", "L9U", "L9H",
    "X1R", "E5A", "E5B", "E5C", "E5D", "E5E", "E5F", "K1F", "K1G", "K1H", "K1J", "K1N", "K1P", "F7T", "W1C", "W1E",
    "W1R", "W1P", "W1T", "W2A", "W2B", "W3A", "W3B", "W3C", "W3D", "W3E", "W3F", "W3G", "W3H", "W4C", "W4D", "W4G",
    "W4H", "W5G", "W5H", "W6A", "W6B", "W6D", "W6E", "W6T", "W7A", "W7D", "W7T", "X1C", "X1E", "X2A", "X2B", "X3A",
    "X3B", "X3C", "X3D", "X3E", "X3F", "X3G", "X3H", "X4G", "X4H", "X5G", "X5H", "X6A", "X6B", "X6D", "X6E", "X6T",
    "X7A", "X7D", "X7T", "R1A", "R1E", "R1F", "R4E", "R4F", "F1C", "F1E", "F2A", "F2B", "F3A", "F3B", "F3C", "F3D",
    "F3E", "F3F", "F3G", "F3H", "F4C", "F4D", "F4G", "F4H", "F5G", "F5H", "F6K", "F6L", "F6A", "F6B", "F6C", "F6D",
    "F6E", "F6T", "F7A", "F7D", "S6E", "S7E", "S7S", "S7U", "S6F", "S7F", "S7T", "E6E", "E7E", "E7S", "E6F", "E7F",
    "E7T", "S9E", "S8F", "S9F", "E9E", "E8F", "E9F", "E8G", "E9G", "S7V", "S7W", "E7V", "E7W", "W7P", "F6P", "F8P",
    "S6P", "S8P", "U6P", "U8P", "R5Z", "R7Z", "W5Z", "W7Z", "F6Z", "F8Z", "S6Z", "S8Z", "U6Z", "U8Z", "E1Z", "E9Z",
    "R1Z", "R2Z", "W1Z", "W2Z", "E1D", "E2D", "R1D", "R2D", "W1D", "W2D", "R1V", "R2V", "W1V", "W2V", "F4V", "F4W",
    "S4V", "S4W", "W2X", "W3X", "W3U", "F4X", "F4U", "S4X", "S4U", "K1Y", "K2Y", "X2Y", "X9Y", "K1C", "K2C", "X2C",
    "X9C", "W4Z", "X2X", "X9X", "W4X", "U4X", "U5X", "R5P", "R7P", "W5P", "J2M", "J2N", "J3M", "J3N", "J2K", "J3K",
    "J2L", "J3L", "J2R", "J2S", "J3S", "J2T", "J3T", "J6J", "J8J", "J6K", "J8K", "J9J", "J1C", "J1D", "J2C", "J2D",
    "J5D", "J6W", "J6X", "J0W", "J0X", "J7W", "J8X", "J9X", "J9Y", "K1K", "K2A", "K1L", "K1M", "K3G", "K3J", "K3K",
    "K4A", "K4G", "K4J", "K4K", "K7B", "K7D", "K7F", "K7H", "K7L", "K8A", "K8B", "K8D", "K8F", "K8G", "K8H", "K8L",
    "K8J", "R9A", "R9B", "R9C", "R9D", "R9F", "U0F", "U0G", "U0H", "U0J", "U0B", "U0C", "U0D", "U0E", "U0K", "U0L",
    "U9F", "U9G", "U9H", "U9J", "U9B", "U9C", "U9D", "U1F", "U1G", "U1H", "U1J", "U1N", "U1P", "U1K", "U2A", "U1L",
    "U1M", "S2F", "S3F", "S2G", "S3G", "S3J", "S2K", "S3K", "E11", "E14", "E24", "S24", "E31", "S31", "E34", "S34",
    "E29", "E39", "E3F", "E3K", "E4F", "E4K", "F5D", "F5K", "E35", "E45", "E49", "E55", "F32", "X32", "W32", "F33",
    "X33", "W33", "F36", "X36", "W36", "F37", "X37", "W37", "W42", "W43", "F46", "X46", "W46", "F47", "X47", "W47",
    "F53", "F56", "X56", "W56", "F57", "X57", "W57", "F65", "X65", "W65", "W67", "F75", "X75", "W75", "F80", "B75",
};

// Keys whose text is known verbatim.
const StringRow Verbatim[] = {
    {"P8C", "Mustang GT, Coupe, 2-Dr. Sedan"},
    {"P9C", "Original GT, RWD, 2-Dr. Sedan"},
    {"K1R", "Mustang Mach-E Select, RWD, 4-Dr. LHD"},
    {"P11", "ZX2 SE, 2-Dr. Coupe"},
    {"P20", "Th!nk Neighbor, 2-Passenger"},
    {"P58", "Taurus SE, 4-Dr. Station Wagon"},
    {"P70", "Crown Victoria Commercial, – LWB 4-Dr. Sedan"},
    {"P72", "Crown Victoria S (Fleet-LPO:Commer. App.), 4-Dr. Sedan"},
    {"P0G", "Fusion S 4-Door Sedan"},
    {"P8K", "Mustang Bullitt Coupe 2-Door Sedan"},
    {"M01", "Milan, V6, 4-Dr. Sedan AWD"},
    {"M07", "Milan, Milan, 4-Dr. Sedan FWD"},
    {"T60", "Cougar, I4, 3-Dr. Coupe"},
    {"M88", "Town Car Executive Limousine / Hearse"},
    {"M84", "Town Car Executive, – L 4-Dr. Sedan Long Wheelbase"},
    {"M85", "Town Car Cartier, – L 4-Dr. Sedan Long Wheelbase"},
    {"M97", "Continental, 4-Dr. Sedan"},
    {"L9A", "Continental Black Label FWD 4-Door Sedan"},
    {"X1R", "F-150 Raptor, Super Cab, Styleside, 4WD ('11-'14, '17-'20)"},
    {"E5A", "Bronco, 4X4, 2-Dr., 4x4 MPV"},
    {"E5E", "Bronco, AWD, 4 Dr. Adv, 4x4 First Edition MPV"},
    {"K1F", "Expedition MAX XL, 4X2, 4-Door MPV"},
    {"F7T", "F-Super Duty Diesel, F-750, DRW 4X2, Reg Cab Tractor IV"},
    {"W1C", "F-Series, F-150, 4X2, SuperCrew Truck"},
    {"W1R", "F-Series, F-150, 4X4, SuperCrew - Raptor Truck"},
    {"W2A", "F-Series, F-250, 4X2, Crew Cab - SRW Truck / IV"},
    {"W6A", "F-Super Duty Gas, F-650, DRW 4X2, Crew Cab Straight Frame IV"},
    {"R1A", "Ranger, 4X2, SuperCab (PickUp Box Delete), Truck"},
    {"F2A", "F-Series, F-250, 4X2, Regular Cab - SRW, Truck / IV"},
    {"S6E", "Transit Connect XL, Short Wheelbase, Van"},
    {"S7U", "Transit Connect XL, Long Wheelbase, Van U.S. Postal Van"},
    {"S7T", "Transit Connect XLT, Long Wheelbase, Van Canada Only"},
    {"E7T", "Transit Connect XLT, Long Wheelbase, Van Canada Only"},
    {"S7V", "Transit Connect XLT, Long Wheelbase, Van Canada Only"},
    {"E7V", "Transit Connect XLT, Long Wheelbase, Van Canada Only"},
    {"W7P", "Transit 350 AWD, Cutaway IV, 9500#, 138/156/178"},
    {"E1Z", "Transit 150 RWD, Crew Van, TRUCK/IV, 8670#, Low, 130/148"},
    {"F4V", "Transit 350 HD DRW, RWD, Crew Van, EL DRW, TRUCK/IV, 9950#, High, 148"},
    {"W2X", "Transit 350 AWD Van Truck/IV 9500# High 148"},
    {"K1Y", "Transit 150 RWD Wagon MPV/IV 8550# Low 130"},
    {"R5P", "Transit 250 RWD Cutaway IV 9070# N/A 138/156/178"},
    {"J2S", "Navigator Presidential*, 4X4, 4-Door MPV"},
    {"J1C", "Corsair Standard, 4X2, 4-Door CUV"},
    {"R9A", "Bronco Sport Base, 4X4 MPV"},
    {"S2F", "EcoSport S, - FWD, 5 DR Hatch, MPV"},
    {"S2G", "EcoSport SE, -FWD, 5 DR Hatch, MPV"},
    {"E11", "Econoline, E150, 4X2, Wagon MPV"},
    {"E31", "Econoline, E350 SD, 4X2, Wagon MPV, IV or Bus"},
    {"E29", "Econoline, E250 SD, 4X2, Stripped Chassis IV"},
    {"E3F", "Econoline, E-350, SRW/DRW, Cutaway, IV"},
    {"F5D", "Motorhome, Chassis, 4x2, Stripped Chassis, IV"},
    {"E35", "Econoline, E-350 SD, 4X2, Base Cutaway (158\" & 176\" W.B.), IV"},
    {"E45", "Econoline, E-450 SD, 4X2, Base Cutaway (158\" & 176\" W.B.), IV"},
    {"F32", "F-Series Super Duty, F350 DRW, 4X2, Pickup-Regular Cab, Truck or IV"},
    {"F53", "F-Series Super Duty, Super Duty, Class A Motorhome Chassis – Gas Only, IV"},
    {"W67", "F-Series Super Duty, F650 DRW, 4X2, SuperCrewzer-Crew Cab"},
    {"F80", "F-Series Super Duty, F800, DRW, 4X2, Chassis Cab-Regular Cab, IV"},
    {"B75", "Bus Chassis B-750 Bus Bus Chassis – Blue Bird Bus, IV"},
};

// The function-local static is built on the first call only, so every test here shares one Decoder
// and pays for building its tables once.
const Decoder& decoder() {
    static const Decoder d;
    return d;
}

// Each Verbatim key must be present and must carry exactly the quoted text, then two texts with
// easily mangled bytes are checked again against expected strings spelled out independently.
TEST(FordSeriesFrom1999, VerbatimTextsComeBackByteForByte) {
    const Decoder& d = decoder();
    for (const StringRow& row : Verbatim) {
        // find hands back a pointer to the stored text, which is null when the key is absent.
        const std::string* text = d.FordSeriesFrom1999.find(row.Key);
        // ASSERT ends the test on a missing key, so the dereference below never meets a null
        // pointer.
        ASSERT_NE(text, nullptr) << row.Key;
        EXPECT_EQ(*text, row.Value) << row.Key;
    }
    // the bytes most easily lost: an en dash and two inch marks
    EXPECT_EQ(*d.FordSeriesFrom1999.find("B75"),
              "Bus Chassis B-750 Bus Bus Chassis \xE2\x80\x93 Blue Bird Bus, IV");
    // The expected text is assembled from pieces with bare '"' characters, so it does not depend
    // on the escaped literal in Verbatim that it is meant to confirm.
    EXPECT_EQ(*d.FordSeriesFrom1999.find("E35"),
              std::string("Econoline, E-350 SD, 4X2, Base Cutaway (158") + '"' + " & 176" + '"' + " W.B.), IV");
}

// Rows may be missing where no text could be sourced, but every row is one
// of the listed keys, once, in the listed order.
TEST(FordSeriesFrom1999, RowsAreAnOrderedSubsetOfTheListedKeys) {
    // Dividing the array's byte size by one element's size gives its element count; this works
    // only because AllKeys is an array here, not a pointer.
    const size_t listed = sizeof AllKeys / sizeof AllKeys[0];
    // Pinning the count makes any edit to the key list show up as a deliberate change to this
    // number.
    ASSERT_EQ(listed, 448u);
    // The cursor only moves forward through AllKeys, so each row must match at or after the
    // previous row's match. For example, rows P8C then P8T match at 0 and 2, while a P8F row after
    // P8T would run the cursor off the end and fail. A repeated row key fails the same way unless
    // the list names it twice.
    size_t next = 0;
    for (size_t i = 0; i < FordSeriesFrom1999Rows.Count; ++i) {
        // The key is copied into a std::string so that != below compares text, not char pointers.
        const std::string key = FordSeriesFrom1999Rows.Rows[i].Key;
        while (next < listed && key != AllKeys[next]) ++next;
        // Reaching the end of the list means the row's key is not listed, comes too late, or
        // repeats.
        ASSERT_LT(next, listed) << "row " << i << " key " << key << " is not listed or out of order";
        // Stepping past the match keeps the same list entry from matching a later row.
        ++next;
        EXPECT_FALSE(std::string(FordSeriesFrom1999Rows.Rows[i].Value).empty()) << key;
    }
    // Equal sizes show that building the lookup table from the rows loses no row.
    EXPECT_EQ(decoder().FordSeriesFrom1999.size(), FordSeriesFrom1999Rows.Count);
    EXPECT_GE(FordSeriesFrom1999Rows.Count, sizeof Verbatim / sizeof Verbatim[0]);
}

// Together with the ordered-subset test, all 448 listed keys being present and the count being 448
// means the rows are exactly AllKeys, in the same order.
TEST(FordSeriesFrom1999, EveryListedKeyHasAText) {
    for (const char* key : AllKeys) EXPECT_TRUE(decoder().FordSeriesFrom1999.contains(key)) << key;
    EXPECT_EQ(FordSeriesFrom1999Rows.Count, 448u);
}

// Transit texts composed from vPIC keep the quoted rows' order (model and
// series, body, trim details, roof height) and stop before the weight and
// the wheelbase, which vPIC does not give per key.
TEST(FordSeriesFrom1999, ComposedTransitTextsFollowTheQuotedOrder) {
    // Why is printed with every failure, so a broken case names the composition rule it covers.
    const struct {
        const char* Key;
        const char* Text;
        const char* Why;
    } cases[] = {
        {"F6P", "Transit 350 HD, Cutaway IV", "cutaway: no trim, so no roof height"},
        {"R5Z", "Transit 250, Chassis Cab IV", "chassis cab"},
        {"E9Z", "Transit 150, Cargo Van, SRW, Low", "rear wheels and roof height from the trims"},
        {"W1Z", "Transit 350, Cargo Van, Low", "only the newer trims, which name the roof alone"},
        {"F4W", "Transit 350 HD, Cargo Van, EL DRW, High", "extended length and dual rear wheels"},
        {"U4X", "Transit 350 HD, Van, EL DRW, High", "trims give EL and DRW in either order"},
        {"K2Y", "Transit 150, Van, Low", "vPIC's passenger van, not its cargo van"},
        {"P22", "Th!nk Neighbor, 4-Dr. Neighborhood Electric Vehicle", "schema of Th!nk's own WMI"},
    };
    for (const auto& c : cases) {
        const std::string* text = decoder().FordSeriesFrom1999.find(c.Key);
        ASSERT_NE(text, nullptr) << c.Key << " (" << c.Why << ")";
        EXPECT_EQ(*text, c.Text) << c.Key << " (" << c.Why << ")";
    }
    // Keys with quoted texts are collected so the layout checks below pass over them.
    std::set<std::string> verbatim;
    for (const StringRow& row : Verbatim) verbatim.insert(row.Key);
    for (size_t i = 0; i < FordSeriesFrom1999Rows.Count; ++i) {
        const StringRow& row = FordSeriesFrom1999Rows.Rows[i];
        const std::string text = row.Value;
        // rfind with start 0 can only find the prefix at the very beginning, so it serves as a
        // starts-with test. Transit Connect texts also begin with "Transit ", which is why they
        // need the second prefix test to be skipped.
        if (verbatim.count(row.Key) || text.rfind("Transit ", 0) != 0 || text.rfind("Transit Connect", 0) == 0)
            continue;
        // A '#' would mark a weight figure, as in the quoted "9500#".
        EXPECT_EQ(text.find('#'), std::string::npos) << row.Key << ": no weight";
        // A trailing digit would mean a wheelbase such as "148" was appended.
        EXPECT_FALSE(text.back() >= '0' && text.back() <= '9') << row.Key << ": no wheelbase";
    }
}

// The VIN carries the key R1Z at positions 5 to 7, and the description is the composed Transit
// text for that key.
TEST(FordSeriesFrom1999, TransitVanVinShowsItsModel) {
    DecodeResult r = decoder().decodeFord1999("1FTYR1ZM0KKA12345");
    EXPECT_EQ(r.Series, "R1Z");
    EXPECT_EQ(r.Series_Desc, "Transit 250, Cargo Van, SRW, Low");
}

// Positions 5 to 7 of these VINs are P8A and W9Z, neither of which is among AllKeys.
TEST(FordSeriesFrom1999, KeysNotInTheTableAreUnknownFordSeries) {
    // P8A and W9Z are listed nowhere
    for (const char* vin : {"1FA6P8AF0J5123456", "1FTEW9ZT3GF123456"}) {
        DecodeResult r = decoder().decodeFord1999(vin);
        EXPECT_EQ(r.Series_Desc, "Unknown Ford series") << vin;
    }
}

// The file is read in binary mode so the comparison sees the exact bytes, with no newline
// translation. A file that cannot be opened reads as an empty string.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Regenerating from the cached vPIC database gives the committed file. Needs
// python3 and the database, which is not part of the tree: skipped without.
TEST(FordSeriesFrom1999, GeneratorReproducesTheCommittedRows) {
    // QV_SOURCE_DIR is a macro that must be defined when this file is compiled.
    const std::string root = QV_SOURCE_DIR;
    const std::string db = root + "/.vpic-cache/vpic.lite.db";
    if (!std::ifstream(db).good()) {
        GTEST_SKIP() << "no vPIC database at " << db << " (tools/fetch_vpic fetches it, with npm)";
    }
    // Running an empty program is enough to show a python3 interpreter can be started; std::system
    // returns nonzero otherwise.
    if (std::system("python3 -c 0 >/dev/null 2>&1") != 0) GTEST_SKIP() << "no python3";
    // The output goes to the test temp directory, so the committed file is never overwritten.
    const std::string out = testing::TempDir() + "ford_series_regenerated.cpp";
    const std::string cmd =
        "python3 '" + root + "/tools/gen_ford_series' --db '" + db + "' --output '" + out + "' >/dev/null";
    // A nonzero exit status from the generator ends the test before a partial output is compared.
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    const std::string fresh = readFile(out);
    // The output is already held in memory, so the temporary file is removed before the
    // comparison.
    std::remove(out.c_str());
    EXPECT_EQ(fresh, readFile(root + "/tables/rows/ford_1999_series_generated.cpp"));
}

}  // namespace
