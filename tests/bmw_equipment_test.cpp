// Factory equipment of a chassis, looked up in small built equipment images.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "bmw/equipment.h"
#include "pack_image_builder.h"
#include "packs/readers.h"
#include "tables/decoder.h"

namespace {

// Code indexes of the image below.
enum : uint32_t { Safety, HighSecurity, Dvd, NoName, TrailingBlank, Country, MultiPlain, Package, CodeCount };

// Packs a code index with the security mark in the low bit: entry(Dvd, true) is 2 * 2 + 1 = 5, and
// entry(CodeCount) is 16, an index one past the eight codes.
uint32_t entry(uint32_t code, bool security = false) { return code * 2 + (security ? 1u : 0u); }

// 128 entries, so the count byte has its top bit set: 127 entries past the
// codes, which are skipped, and then the one code that shows. Read as a
// varint (or a signed byte) the count would swallow an entry or end the walk
// early; the lists after this one would then show through.
std::vector<uint32_t> longList() {
    // 127 entries point past the codes and are skipped; the one Package entry added after them is
    // the only code that shows.
    std::vector<uint32_t> entries(127, entry(CodeCount));
    entries.push_back(entry(Package));
    return entries;
}

EquipmentImage baseImage() {
    EquipmentImage image;
    image.Strings = {"Safety vehicle", "High-security vehicle Security Plus", "DVD changer",
                     "Communication & Information > Infotainment", "Country version", "Alarm system"};
    // Each code row gives the code, whose first letter is the kind and is dropped from the output,
    // then a name string id, a multi-name mark and a category id; the ids count from 1, and 0
    // means none. For example S696 has name 3 ("DVD changer"), mark 1 and category 4, while P7M1's
    // category 99 has no string.
    image.Codes = {
        {"S106", 1, 0, 0}, {"S109", 2, 0, 0}, {"S696", 3, 1, 4}, {"SZZ4", 0, 0, 0},
        {"XCD ", 0, 0, 0}, {"L801", 5, 0, 0}, {"S302", 6, 2, 0}, {"P7M1", 0, 0, 99},
    };
    // The keys are listed in ascending order, and A000009 is left out so that a lookup can fall
    // between two records.
    image.Chassis = {
        {"A000001", {entry(Safety, true), entry(HighSecurity)}},
        {"A000002", {entry(Dvd, true)}},
        {"A000003", {entry(NoName)}},
        {"A000004", {}},
        {"A000005", {entry(CodeCount)}},
        {"A000006", {entry(TrailingBlank), entry(Country), entry(Package)}},
        {"A000007", {entry(MultiPlain, true), entry(Safety)}},
        {"A000008", {entry(Safety, true), entry(CodeCount), entry(Safety)}},
        {"A000010", longList()},
        // Three entries announced; the second has the continuation bit in its
        // fifth byte, and the third (0x02, HighSecurity) must not be read.
        {"A000011", {entry(Safety, true)}, std::string("\x80\x80\x80\x80\x80\x02", 6), 3},
        {"Z999999", {entry(HighSecurity)}},
    };
    return image;
}

// The image copied into a buffer of exactly its size, parsed into a view.
struct LoadedEquipment {
    std::unique_ptr<unsigned char[]> Bytes;
    BuiltImage Built;
    BmwEquipmentPackView View;
};

// patch lets a test change the built bytes before they are copied; a failed parse is reported
// through EXPECT, but the loaded object is still returned.
std::unique_ptr<LoadedEquipment> loadImage(const EquipmentImage& image, void (*patch)(BuiltImage&) = nullptr) {
    auto loaded = std::make_unique<LoadedEquipment>();
    loaded->Built = buildEquipmentImage(image);
    if (patch != nullptr) patch(loaded->Built);
    const uint32_t size = loaded->Built.size();
    // The buffer is exactly the image size, so any read past the end leaves the allocation.
    loaded->Bytes.reset(new unsigned char[size]);
    for (uint32_t i = 0; i < size; ++i) loaded->Bytes[i] = loaded->Built.Bytes[i];
    EXPECT_TRUE(parseBmwEquipmentPack(loaded->Bytes.get(), size, loaded->View));
    return loaded;
}

struct ListCase {
    const char* Chassis;
    const char* Human;
    const char* Machine;
    bool MultiName;
    const char* Why;
};

// The readable form is "code name (kind) [category]* [security-relevant]", joined by " | "; the
// compact form is "code=name!*@category", joined by ";", where "!" marks security, "*" multi-name
// and "?" a missing name.
const ListCase ListCases[] = {
    {"A000001", "106 Safety vehicle (SA) [security-relevant] | 109 High-security vehicle Security Plus (SA)",
     "106=Safety vehicle!;109=High-security vehicle Security Plus", false, "two plain codes, first security-relevant"},
    {"A000002", "696 DVD changer (SA) [Communication & Information > Infotainment]* [security-relevant]",
     "696=DVD changer!*@Communication & Information > Infotainment", true, "name, category, multi-name, security"},
    {"A000003", "ZZ4 (SA)", "ZZ4=?", false, "code without name or category"},
    {"A000004", "", "", false, "count byte 0: both lists assigned empty"},
    {"A000005", "", "", false, "code index past the codes: skipped"},
    {"A000006", "CD  (class X) | 801 Country version (country) | 7M1 (package)", "CD =?;801=Country version;7M1=?",
     false, "trailing blank kept, kind words, unresolvable category id"},
    {"A000007", "302 Alarm system (SA)* [security-relevant] | 106 Safety vehicle (SA)",
     "302=Alarm system!*;106=Safety vehicle", true, "multi-name mark 2 counts, no category"},
    {"A000008", "106 Safety vehicle (SA) [security-relevant] | 106 Safety vehicle (SA)",
     "106=Safety vehicle!;106=Safety vehicle", false, "same code twice with own marks; bad entry skipped"},
    {"A000010", "7M1 (package)", "7M1=?", false, "128 entries: the count is one byte, not a varint"},
    {"A000011", "106 Safety vehicle (SA) [security-relevant]", "106=Safety vehicle!", false,
     "over-long varint: the walk stops there, nothing after it is read"},
    {"Z999999", "109 High-security vehicle Security Plus (SA)", "109=High-security vehicle Security Plus", false,
     "last index record"},
};

TEST(BmwEquipmentList, ChassisListGivesReadableAndCompactItems) {
    const auto loaded = loadImage(baseImage());
    for (const ListCase& c : ListCases) {
        DecodeResult r;
        // Both fields start as "old" to show that a listed chassis overwrites them, even with
        // empty text, as A000004 and A000005 do.
        r.EquipmentHuman = "old";
        r.Equipment = "old";
        listChassisEquipment(loaded->View, c.Chassis, r);
        EXPECT_EQ(r.EquipmentHuman, c.Human) << c.Why;
        EXPECT_EQ(r.Equipment, c.Machine) << c.Why;
        EXPECT_EQ(r.EquipmentMultiName, c.MultiName) << c.Why;
    }
}

struct MissCase {
    const char* Chassis;
    const char* Why;
};

// Each key either has the wrong length, lies outside or between the records, or differs only in
// case.
const MissCase MissCases[] = {
    {"A00000", "six characters"},
    {"A0000011", "eight characters, first seven listed"},
    {"0000000", "before the first record"},
    {"ZZZZZZZ", "after the last record"},
    {"A000009", "between two records"},
    {"a000001", "lower case does not match"},
};

TEST(BmwEquipmentList, UnlistedChassisLeavesTheRecordUnchanged) {
    const auto loaded = loadImage(baseImage());
    for (const MissCase& c : MissCases) {
        DecodeResult r;
        r.EquipmentHuman = "old";
        r.Equipment = "old";
        // The multi-name flag is preset to true to show that a miss leaves it alone as well.
        r.EquipmentMultiName = true;
        listChassisEquipment(loaded->View, c.Chassis, r);
        EXPECT_EQ(r.EquipmentHuman, "old") << c.Why;
        EXPECT_EQ(r.Equipment, "old") << c.Why;
        EXPECT_TRUE(r.EquipmentMultiName) << c.Why;
    }
    DecodeResult r;
    // A view that was never parsed finds nothing, so the record keeps its default empty text.
    BmwEquipmentPackView unloaded;
    listChassisEquipment(unloaded, "A000001", r);
    EXPECT_EQ(r.EquipmentHuman, "");
}

TEST(BmwEquipmentList, MultiNameFlagIsNeverCleared) {
    const auto loaded = loadImage(baseImage());
    DecodeResult r;
    listChassisEquipment(loaded->View, "A000002", r);
    // The second listing replaces Equipment but does not reset the flag set by A000002.
    listChassisEquipment(loaded->View, "A000001", r);
    EXPECT_TRUE(r.EquipmentMultiName);
    EXPECT_EQ(r.Equipment, "106=Safety vehicle!;109=High-security vehicle Security Plus");
}

TEST(BmwEquipmentList, ListOffsetAtOrNearTheAreaEnd) {
    EquipmentImage image;
    image.Strings = {"Safety vehicle"};
    image.Codes = {{"S106", 1, 0, 0}, {"S107", 0, 0, 0}};
    // The last list ends in the varint 3 (code 1 with the security bit).
    image.Chassis = {{"A000001", {entry(0)}}, {"A000002", {entry(1, true)}}};
    const auto atEnd = loadImage(image, [](BuiltImage& b) {
        // Rewrites the list offset of the second index record so that it equals the size of the
        // option-list area, which leaves no byte there to read.
        putU32At(b.Bytes, b.IndexAt + 11 + 7, b.size() - b.BulkAt);
    });
    DecodeResult r;
    r.EquipmentHuman = "old";
    listChassisEquipment(atEnd->View, "A000002", r);
    EXPECT_EQ(r.EquipmentHuman, "old") << "offset equal to the area size";

    const auto lastByte = loadImage(image, [](BuiltImage& b) {
        // The offset now points at the area's last byte, which holds 3; that byte is read as the
        // entry count, and the first entry read then fails.
        putU32At(b.Bytes, b.IndexAt + 11 + 7, b.size() - b.BulkAt - 1);
    });
    // r still holds "old" from the first lookup, so the empty fields show that this lookup
    // overwrote them.
    listChassisEquipment(lastByte->View, "A000002", r);
    EXPECT_EQ(r.EquipmentHuman, "") << "count byte 3 read from the last byte; the first read fails";
    EXPECT_EQ(r.Equipment, "");
}

TEST(BmwEquipmentList, ListCutShortKeepsTheItemsRead) {
    EquipmentImage image;
    image.Strings = {"Safety vehicle"};
    image.Codes = {{"S106", 1, 0, 0}};
    image.Chassis = {{"A000001", {entry(0, true)}}};
    // The list's count byte is raised from 1 to 3 while only one entry follows, so the walk runs
    // out after the first item.
    const auto loaded = loadImage(image, [](BuiltImage& b) { b.Bytes[b.BulkAt] = 3; });
    DecodeResult r;
    listChassisEquipment(loaded->View, "A000001", r);
    EXPECT_EQ(r.EquipmentHuman, "106 Safety vehicle (SA) [security-relevant]");
    EXPECT_EQ(r.Equipment, "106=Safety vehicle!");
}

// Every cut of the option-list area, and every byte of it flipped, is read
// for every chassis; under the sanitizers a stray read would stop the test.
TEST(BmwEquipmentList, CutOrFlippedOptionListsAreReadSafely) {
    const EquipmentImage image = baseImage();
    const BuiltImage whole = buildEquipmentImage(image);
    // The lambda copies the bytes into an exact-size buffer and expects every cut or flipped image
    // to parse; the listing results are not checked, because only the reads matter.
    auto readAll = [&](const std::vector<unsigned char>& bytes) {
        std::unique_ptr<unsigned char[]> exact(new unsigned char[bytes.size()]);
        for (size_t i = 0; i < bytes.size(); ++i) exact[i] = bytes[i];
        BmwEquipmentPackView view;
        ASSERT_TRUE(parseBmwEquipmentPack(exact.get(), static_cast<uint32_t>(bytes.size()), view));
        for (const EquipmentImageChassis& c : image.Chassis) {
            DecodeResult r;
            listChassisEquipment(view, c.Chassis, r);
        }
    };
    // Cuts go only from BulkAt to the full size, so the index and code tables stay whole.
    for (uint32_t size = whole.BulkAt; size <= whole.size(); ++size) {
        readAll(std::vector<unsigned char>(whole.Bytes.begin(), whole.Bytes.begin() + size));
    }
    // Flips cover every byte from IndexAt onward, index records included.
    for (uint32_t at = whole.IndexAt; at < whole.size(); ++at) {
        std::vector<unsigned char> flipped = whole.Bytes;
        flipped[at] ^= 0xFF;
        readAll(flipped);
    }
}

TEST(BmwEquipmentList, DecoderLooksUpThroughItsOwnView) {
    Decoder d;
    d.loadBmwEquipment();  // spends the once-only load; the view is replaced below
    const auto loaded = loadImage(baseImage());
    // Copying the built view over d.BmwEquipment makes the decoder's own lookups read the test
    // image.
    d.BmwEquipment = loaded->View;
    DecodeResult r;
    d.decodeEquipment("A000003", r);
    EXPECT_EQ(r.Equipment, "ZZ4=?");
    // Positions 11-17 of this VIN, "A000001", form the chassis key, while Sequence still takes the
    // last six characters, "000001".
    const DecodeResult bmw = d.decodeBmw("WBA0000000A000001", 0);
    EXPECT_EQ(bmw.Equipment, "106=Safety vehicle!;109=High-security vehicle Security Plus");
    EXPECT_EQ(bmw.Sequence, "000001");
}

}  // namespace
