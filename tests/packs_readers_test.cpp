// Integer and string-table readers of the packs. Byte areas are copied into
// buffers of exactly their size, so any read past the end trips the address
// sanitizer.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "pack_image_builder.h"
#include "packs/readers.h"
#include "tables/decoder.h"

namespace {

// Size is a uint32_t because the readers take 32-bit lengths.
struct ExactBytes {
    std::unique_ptr<unsigned char[]> Data;
    uint32_t Size = 0;
};

// An empty vector gives a zero-length array whose pointer must never be dereferenced, with Size 0,
// so the empty-area cases rely on the readers checking the size first.
ExactBytes exactCopy(const std::vector<unsigned char>& bytes) {
    ExactBytes copy;
    copy.Size = static_cast<uint32_t>(bytes.size());
    copy.Data.reset(new unsigned char[bytes.size()]);
    for (size_t i = 0; i < bytes.size(); ++i) copy.Data[i] = bytes[i];
    return copy;
}

// Bytes are taken least significant first from any offset, with no alignment needed; at offset 1
// the bytes 02 03 04 FF assemble to 0xFF040302.
TEST(PackReaders, ReadU32LeAssemblesLittleEndianAtAnyOffset) {
    const ExactBytes bytes = exactCopy({0x01, 0x02, 0x03, 0x04, 0xFF, 0xFF, 0xFF, 0xFF});
    EXPECT_EQ(readU32Le(bytes.Data.get(), 0), 0x04030201u);
    EXPECT_EQ(readU32Le(bytes.Data.get(), 1), 0xFF040302u);  // odd offset, top byte set
    EXPECT_EQ(readU32Le(bytes.Data.get(), 4), 0xFFFFFFFFu);  // last four bytes of the area
}

// Ok is the expected return value, Value the expected output value, and End the position expected
// after the call.
struct VarintCase {
    std::vector<unsigned char> Bytes;
    uint32_t Start;
    bool Ok;
    uint32_t Value;
    uint32_t End;
    const char* What;
};

TEST(PackReaders, ReadVarintDecodesAndStopsAtTheAreaEnd) {
    // Each byte carries seven payload bits, low group first, and a set high bit means another byte
    // follows. For example AC 02 gives 0x2C + (2 << 7) = 300. At most five bytes are taken. Five
    // bytes of 0x81 gather 1 + (1 << 7) + (1 << 14) + (1 << 21) + (1 << 28) = 0x10204081, then
    // fail with the position left at 5.
    const VarintCase cases[] = {
        {{0x00}, 0, true, 0, 1, "single zero byte"},
        {{0x7F}, 0, true, 127, 1, "largest one-byte value"},
        {{0x80, 0x01}, 0, true, 128, 2, "smallest two-byte value"},
        {{0xFF, 0xFF, 0xFF, 0xFF, 0x0F}, 0, true, 4294967295u, 5, "32-bit maximum in five bytes"},
        {{0xFF, 0xFF, 0xFF, 0xFF, 0x7F}, 0, true, 4294967295u, 5, "fifth byte's high payload bits dropped"},
        {{0x80, 0x80, 0x80, 0x80, 0x80, 0x00}, 0, false, 0, 5, "five continuation bytes: too long"},
        {{0x81, 0x81, 0x81, 0x81, 0x81, 0x01}, 0, false, 0x10204081u, 5, "too long keeps the gathered bits"},
        {{0x05}, 1, false, 0, 1, "position at the end: nothing taken"},
        {{}, 0, false, 0, 0, "empty area"},
        {{0x80, 0x80}, 0, false, 0, 2, "continuation runs into the end"},
        {{0x80, 0x01}, 1, true, 1, 2, "starts inside the area"},
        {{0x00, 0xAC, 0x02}, 1, true, 300, 3, "two-byte value ending on the last byte"},
        {{0x0F, 0x80}, 1, false, 0, 2, "continuation byte is the last byte"},
    };
    for (const VarintCase& c : cases) {
        const ExactBytes bytes = exactCopy(c.Bytes);
        uint32_t position = c.Start;
        // Every failing case expects 0 or the gathered bits, never this 12345, so readVarint
        // resets value before it reads.
        uint32_t value = 12345;
        EXPECT_EQ(readVarint(bytes.Data.get(), bytes.Size, position, value), c.Ok) << c.What;
        EXPECT_EQ(value, c.Value) << c.What;
        EXPECT_EQ(position, c.End) << c.What;
    }
}

TEST(PackReaders, ReadVarintNeverReadsAtOrPastSize) {
    // The byte after the area would end the varint; a reader that looked at it
    // would answer true.
    const ExactBytes bytes = exactCopy({0x80, 0x01});
    uint32_t position = 0;
    uint32_t value = 0;
    // The size passed is 1 although the buffer holds two bytes, so reaching the 0x01 would mean
    // reading past the stated area.
    EXPECT_FALSE(readVarint(bytes.Data.get(), 1, position, value));
    EXPECT_EQ(position, 1u);
    EXPECT_EQ(value, 0u);
}

// Even codes decode to code / 2 and odd codes to -(code + 1) / 2, so 3 gives -2. 0xFFFFFFFF must
// give INT32_MIN without overflowing a signed value.
TEST(PackReaders, ZigzagDecodingCoversTheWholeRange) {
    const struct {
        uint32_t Coded;
        int32_t Value;
    } cases[] = {
        {0, 0}, {1, -1}, {2, 1}, {3, -2}, {4, 2},
        {0xFFFFFFFEu, 2147483647},        // largest positive
        {0xFFFFFFFFu, -2147483647 - 1},   // most negative, no overflow
    };
    for (const auto& c : cases) EXPECT_EQ(decodeZigzag(c.Coded), c.Value) << c.Coded;
}

// A string table's offsets and blob as separate exact buffers.
struct StringTable {
    ExactBytes Offsets;
    ExactBytes Blob;
    // Count is the number of offsets, which is also the number of strings.
    uint32_t Count = 0;
};

StringTable makeTable(const std::vector<uint32_t>& offsets, const std::string& blob) {
    std::vector<unsigned char> raw;
    // Each offset becomes four bytes through putU32, giving the layout that readPackString
    // expects.
    for (uint32_t o : offsets) putU32(raw, o);
    StringTable table;
    table.Offsets = exactCopy(raw);
    table.Blob = exactCopy(std::vector<unsigned char>(blob.begin(), blob.end()));
    table.Count = static_cast<uint32_t>(offsets.size());
    return table;
}

std::string stringAt(const StringTable& t, uint32_t index) {
    return readPackString(t.Offsets.Data.get(), t.Count, t.Blob.Data.get(), t.Blob.Size, index);
}

// String i spans offsets[i] up to offsets[i + 1], and the last one runs to the blob size. Index 2
// therefore covers 3..5, which is "de".
TEST(PackReaders, StringTableReadsEachStringBetweenItsOffsets) {
    const StringTable t = makeTable({0, 3, 3, 5}, "abcdefg");
    const struct {
        uint32_t Index;
        const char* Expected;
        const char* What;
    } cases[] = {
        {0, "abc", "first string"},
        {1, "", "equal neighbouring offsets"},
        {2, "de", "middle string"},
        {3, "fg", "last string runs to the blob size"},
        {4, "", "index equal to the count"},
        {0xFFFFFFFFu, "", "largest index"},
    };
    for (const auto& c : cases) EXPECT_EQ(stringAt(t, c.Index), c.Expected) << c.What;
}

TEST(PackReaders, StringTableGivesEmptyTextForBrokenOffsetsOnly) {
    // String 1 starts after its successor; string 2 then runs 3..9, past the blob.
    const StringTable t = makeTable({0, 5, 3, 9, 6}, "abcdefg");
    // Broken bounds affect only the string whose own span is broken; string 0 spans 0..5 and reads
    // normally.
    EXPECT_EQ(stringAt(t, 0), "abcde");  // untouched by its neighbours' faults
    EXPECT_EQ(stringAt(t, 1), "");       // end below start
    EXPECT_EQ(stringAt(t, 2), "");       // end past the blob
    EXPECT_EQ(stringAt(t, 3), "");       // start 9 above end 6
    EXPECT_EQ(stringAt(t, 4), "g");      // last string, 6 .. blob size

    // A last offset past the blob breaks both the string ending there and the one starting there.
    // A last offset equal to the blob size gives an empty final string.
    const StringTable last = makeTable({0, 8}, "abcdefg");
    EXPECT_EQ(stringAt(last, 0), "");  // end 8 past the blob of 7
    EXPECT_EQ(stringAt(last, 1), "");  // last string starting past the blob
    const StringTable ends = makeTable({0, 7}, "abcdefg");
    EXPECT_EQ(stringAt(ends, 0), "abcdefg");
    EXPECT_EQ(stringAt(ends, 1), "");  // last string starting exactly at the blob end
}

TEST(PackReaders, StringTableOfNothingIsEmpty) {
    // With zero counts, null pointers must come back as empty text without being touched.
    EXPECT_EQ(readPackString(nullptr, 0, nullptr, 0, 0), "");
}

TEST(PackReaders, AccessorsOfUnloadedPacksGiveEmptyText) {
    // A default-constructed Decoder has no strings loaded, so every index, including the largest,
    // gives empty text.
    Decoder decoder;
    for (uint32_t index : {0u, 1u, 0xFFFFFFFFu}) {
        EXPECT_EQ(decoder.getEquipmentString(index), "");
        EXPECT_EQ(decoder.getVpicString(index), "");
    }
}

TEST(PackReaders, AccessorsReadTheirOwnPacksStrings) {
    Decoder decoder;
    EquipmentImage equipment;
    equipment.Strings = {"Sport seats", "Seats > Front"};
    const BuiltImage sla = buildEquipmentImage(equipment);
    VpicImage vpic;
    vpic.Strings = {"BMW", "X5", "SUV"};
    const BuiltImage vpd = buildVpicImage(vpic);
    // The images from the builder are parsed straight into the Decoder's own views. Each accessor
    // then reads only its own pack's table and returns empty text one past its last string.
    ASSERT_TRUE(parseBmwEquipmentPack(sla.Bytes.data(), sla.size(), decoder.BmwEquipment));
    ASSERT_TRUE(parseVpicPatternPack(vpd.Bytes.data(), vpd.size(), decoder.VpicPatterns));
    EXPECT_EQ(decoder.getEquipmentString(0), "Sport seats");
    EXPECT_EQ(decoder.getEquipmentString(1), "Seats > Front");
    EXPECT_EQ(decoder.getEquipmentString(2), "");
    EXPECT_EQ(decoder.getVpicString(0), "BMW");
    EXPECT_EQ(decoder.getVpicString(2), "SUV");
    EXPECT_EQ(decoder.getVpicString(3), "");
}

TEST(PackReaders, LoadOnceParsesOnlyOnTheFirstCallEvenAfterARefusal) {
    bool attempted = false;
    WmiRegistryPackView view;
    const std::vector<unsigned char> broken(3, 0);
    // Three zero bytes are refused by the parser, yet attempted is still set to true.
    loadPackOnce(attempted, broken.data(), static_cast<uint32_t>(broken.size()), view, parseWmiRegistryPack);
    EXPECT_TRUE(attempted);
    EXPECT_FALSE(view.Loaded);

    WmiImage good;
    good.VehicleTypes = {"Truck"};
    const BuiltImage image = buildWmiImage(good);
    // Because attempted is already set, this valid image is never parsed and the view stays empty.
    loadPackOnce(attempted, image.Bytes.data(), image.size(), view, parseWmiRegistryPack);
    EXPECT_FALSE(view.Loaded);  // no second attempt
    EXPECT_TRUE(view.VehicleTypes.empty());
}

TEST(PackReaders, LoadOnceKeepsALoadedViewOnLaterCalls) {
    bool attempted = false;
    BmwEquipmentPackView view;
    EquipmentImage equipment;
    equipment.Codes = {{"S123", 1, 0, 0}};
    equipment.Strings = {"Name"};
    const BuiltImage image = buildEquipmentImage(equipment);
    loadPackOnce(attempted, image.Bytes.data(), image.size(), view, parseBmwEquipmentPack);
    ASSERT_TRUE(view.Loaded);
    // With attempted set, the second call leaves the loaded view as it is, so Codes keeps its one
    // entry.
    loadPackOnce(attempted, image.Bytes.data(), image.size(), view, parseBmwEquipmentPack);
    EXPECT_TRUE(view.Loaded);
    EXPECT_EQ(view.Codes.size(), 1u);  // not decoded twice
}

}  // namespace
