// The four pack parses on small hand-made images: what a valid image fills in,
// each count at and one past its limit, areas ending exactly at the end, sizes
// near 2^32 and truncated images. Images are copied into buffers of exactly
// their size, so a read past the end trips the address sanitizer.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "pack_image_builder.h"
#include "packs/embedded.h"
#include "packs/readers.h"
#include "tables/decoder.h"

namespace {

// Holds a heap buffer together with its length as the uint32_t that every parse function takes, so
// the buffer's end and the length passed to the parser always match.
struct ExactImage {
    std::unique_ptr<unsigned char[]> Data;
    uint32_t Size = 0;
};

// Copies the first `size` bytes of `bytes`, so a smaller `size` yields a prefix; `size` must not
// exceed bytes.size(). For size 0, array new still returns a non-null pointer, so parsers get a
// valid pointer with length 0. The narrowing to uint32_t holds because the largest image here is
// about 55 MB.
ExactImage exactCopy(const ImageBytes& bytes, size_t size) {
    ExactImage copy;
    copy.Size = static_cast<uint32_t>(size);
    copy.Data.reset(new unsigned char[size]);
    for (size_t i = 0; i < size; ++i) copy.Data[i] = bytes[i];
    return copy;
}

// The copy is freed when this returns, so any pointer the view keeps into the image dangles
// afterwards; callers of this helper check only the result, Loaded, sizes and strings, never
// pointer fields.
template <typename View>
bool parseExact(const ImageBytes& bytes, size_t size, bool (*parse)(const unsigned char*, uint32_t, View&),
                View& view) {
    const ExactImage copy = exactCopy(bytes, size);
    return parse(copy.Data.get(), copy.Size, view);
}

// Each case sets the index count field and appends IndexBytes of index
// records (zeros) to an otherwise empty image, then expects load or refusal.
struct IndexCountCase {
    // Written into the count field independently of IndexBytes, so a count can be at its limit
    // with a short index, or past its limit with an index that fits, and each check is tested
    // apart.
    uint32_t Count;
    size_t IndexBytes;
    bool Ok;
    const char* What;
};

template <typename View>
void expectIndexCountCases(const BuiltImage& base, std::initializer_list<IndexCountCase> cases,
                           bool (*parse)(const unsigned char*, uint32_t, View&)) {
    // Each case starts from an unmodified copy of the base image, so one case's count or appended
    // bytes never leak into the next.
    for (const IndexCountCase& c : cases) {
        ImageBytes bytes = base.Bytes;
        // IndexCountAt is the offset the builder reports for the count field; the base image has
        // zero records, so the appended bytes become the whole index. For example, the WMI limit
        // case appends 12 × 200000 = 2,400,000 zero bytes.
        putU32At(bytes, base.IndexCountAt, c.Count);
        bytes.resize(bytes.size() + c.IndexBytes, 0);
        View view;
        // Going through parseExact matters for the one-byte-short cases: if a parser read the
        // missing last record, the read would land one byte past the exact buffer.
        EXPECT_EQ(parseExact(bytes, bytes.size(), parse, view), c.Ok) << c.What;
    }
}

// Every prefix shorter than `needed` bytes is refused; the longer ones load.
template <typename View>
void expectPrefixesRefusedBelow(const ImageBytes& bytes, size_t needed,
                                bool (*parse)(const unsigned char*, uint32_t, View&)) {
    // The bound is inclusive, so the full image is checked too, and size 0 passes a zero-length
    // buffer.
    for (size_t size = 0; size <= bytes.size(); ++size) {
        View view;
        const bool ok = parseExact(bytes, size, parse, view);
        // Loading is expected exactly from `needed` bytes upward. WMI passes the full size; the
        // other packs pass the start of their trailing bulk area, since that area may have any
        // length, including zero.
        EXPECT_EQ(ok, size >= needed) << "prefix of " << size << " bytes";
        // A refused parse must leave Loaded false, and a successful one must set it, so Loaded
        // always mirrors the return value.
        EXPECT_EQ(view.Loaded, ok) << "prefix of " << size << " bytes";
    }
}

// ---- WMI1 ----

WmiImage smallRegistry() {
    WmiImage image;
    image.VehicleTypes = {"Passenger Car", "Truck"};
    image.Countries = {"JAPAN", "UNITED STATES (USA)", "GERMANY"};
    image.Records = {{"1G1", "GENERAL MOTORS", 0, 1}, {"JT2", "TOYOTA", 0, 0}, {"JT3", "TOYOTA", 1, 255}};
    return image;
}

// Pointer fields are compared with addresses inside built.Bytes, so the view points into the
// caller's image instead of copying it, and the image must outlive the view.
TEST(WmiRegistryPack, ValidImageFillsTheView) {
    const BuiltImage built = buildWmiImage(smallRegistry());
    WmiRegistryPackView view;
    ASSERT_TRUE(parseWmiRegistryPack(built.Bytes.data(), built.size(), view));
    EXPECT_TRUE(view.Loaded);
    EXPECT_EQ(view.PackBytes, built.Bytes.data());
    EXPECT_EQ(view.VehicleTypes, (std::vector<std::string>{"Passenger Car", "Truck"}));
    EXPECT_EQ(view.Countries, (std::vector<std::string>{"JAPAN", "UNITED STATES (USA)", "GERMANY"}));
    EXPECT_EQ(view.NameBlobSize, std::string("GENERAL MOTORS").size() + 1 + std::string("TOYOTA").size() + 1);
    // The blob begins right after its four-byte size field.
    EXPECT_EQ(view.NameBlob, built.Bytes.data() + built.BlobSizeAt + 4);
    EXPECT_EQ(view.WmiCount, 3u);
    EXPECT_EQ(view.WmiIndex, built.Bytes.data() + built.IndexAt);
    // The view's description is the builder's text padded with spaces to the fixed field length.
    std::string description = "test registry";
    description.resize(WmiRegistryDescriptionLength, ' ');
    EXPECT_EQ(view.Description, description.substr(0, WmiRegistryDescriptionLength));
}

// The index is the last area of a WMI image and nothing may follow it open-endedly, so every
// prefix short of the full image must fail.
TEST(WmiRegistryPack, EveryTruncationIsRefusedWithoutReadingPastTheEnd) {
    const BuiltImage built = buildWmiImage(smallRegistry());
    expectPrefixesRefusedBelow(built.Bytes, built.Bytes.size(), parseWmiRegistryPack);
}

// Changing magic, version and the description length field still loads, so the parser checks none
// of them.
TEST(WmiRegistryPack, OtherHeaderFieldsChangeNothing) {
    WmiImage image = smallRegistry();
    image.Header.Magic = "XXXX";
    image.Header.Version = 9;
    image.Header.DescriptionLengthField = 3;
    const BuiltImage built = buildWmiImage(image);
    WmiRegistryPackView view;
    EXPECT_TRUE(parseWmiRegistryPack(built.Bytes.data(), built.size(), view));
    EXPECT_EQ(view.Countries.size(), 3u);
}

// A default image has no vehicle types, countries or records; it still loads, with both counts at
// zero.
TEST(WmiRegistryPack, EmptyListsAndZeroRecordsLoad) {
    const BuiltImage built = buildWmiImage(WmiImage{});
    WmiRegistryPackView view;
    EXPECT_TRUE(parseWmiRegistryPack(built.Bytes.data(), built.size(), view));
    EXPECT_EQ(view.WmiCount, 0u);
    EXPECT_EQ(view.NameBlobSize, 0u);
}

// One extra byte after the index is accepted and changes neither the count nor where the index is
// found.
TEST(WmiRegistryPack, BytesAfterTheIndexAreIgnored) {
    BuiltImage built = buildWmiImage(smallRegistry());
    built.Bytes.push_back(0xAB);
    WmiRegistryPackView view;
    EXPECT_TRUE(parseWmiRegistryPack(built.Bytes.data(), built.size(), view));
    EXPECT_EQ(view.WmiCount, 3u);
}

// Records are 12 bytes and the limit is 200000. With count 0xFFFFFFFF only 12000 bytes follow, and
// a 32-bit product 12 × count would wrap to 0xFFFFFFF4, so this case also checks that a wrapped
// size is not taken as fitting.
TEST(WmiRegistryPack, RecordCountAtItsLimitLoadsAndOneMoreIsRefused) {
    expectIndexCountCases(
        buildWmiImage(WmiImage{}),
        {
            {200000, 12u * 200000, true, "limit, index fits exactly"},
            {200000, 12u * 200000 - 1, false, "limit, index one byte short"},
            {200001, 12u * 200001, false, "one past the limit although it fits"},
            {0xFFFFFFFFu, 12u * 1000, false, "count near 2^32"},
        },
        parseWmiRegistryPack);
}

TEST(WmiRegistryPack, NameBlobRunningPastTheEndIsRefused) {
    const BuiltImage base = buildWmiImage(smallRegistry());
    // The blob size exactly as the builder wrote it, restored in the first case to show an
    // untouched image loads.
    const uint32_t actual = readU32Le(base.Bytes.data(), base.BlobSizeAt);
    // Bytes from the blob's first byte to the image end, covering the blob, the four-byte WmiCount
    // and the index.
    const uint32_t room = base.size() - (base.BlobSizeAt + 4);  // blob plus the rest
    // The last two cases target 32-bit sums: with the blob starting at BlobSizeAt + 4, a size of
    // 0xFFFFFFFF - BlobSizeAt - 3 makes start plus size exactly 2^32, which is 0 in 32 bits.
    const struct {
        uint32_t BlobSize;
        bool Ok;
        const char* What;
    } cases[] = {
        {actual, true, "as built"},
        {room - 4, true, "blob takes all but the last four bytes, which read as WmiCount 0"},
        {room - 3, false, "no room left for WmiCount"},
        {room + 1, false, "one past the end"},
        {0xFFFFFFFFu, false, "2^32 - 1: a 32-bit sum would wrap"},
        {0xFFFFFFFFu - base.BlobSizeAt - 3, false, "sum lands exactly on 2^32"},
    };
    for (const auto& c : cases) {
        ImageBytes bytes = base.Bytes;
        putU32At(bytes, base.BlobSizeAt, c.BlobSize);
        // With blob size room - 4, the last four bytes of the old index become the WmiCount field;
        // zeroing them makes the count 0 so no index has to follow.
        if (c.BlobSize == room - 4) putU32At(bytes, base.size() - 4, 0);
        WmiRegistryPackView view;
        EXPECT_EQ(parseExact(bytes, bytes.size(), parseWmiRegistryPack, view), c.Ok) << c.What;
    }
}

TEST(WmiRegistryPack, ImageShorterThanItsDescriptionIsRefused) {
    // The description copy is the loader's first read.
    const BuiltImage built = buildWmiImage(smallRegistry());
    // The description occupies the bytes from offset 7 up to descriptionEnd.
    const size_t descriptionEnd = 7 + WmiRegistryDescriptionLength;
    // Images of 0 bytes, 7 bytes, and one byte short of the description's end are each refused,
    // and Description stays empty, so nothing is copied from a partial description.
    for (size_t size : {size_t{0}, size_t{7}, descriptionEnd - 1}) {
        WmiRegistryPackView view;
        EXPECT_FALSE(parseExact(built.Bytes, size, parseWmiRegistryPack, view)) << size;
        EXPECT_TRUE(view.Description.empty()) << size;
    }
    WmiRegistryPackView view;  // description complete, no count byte after it
    EXPECT_FALSE(parseExact(built.Bytes, descriptionEnd, parseWmiRegistryPack, view));
}

// ---- SLA1 ----

EquipmentImage smallEquipment() {
    EquipmentImage image;
    // Fields are code, name id, multi-name byte and category id, as the checks below read them;
    // S205 appears twice, and category 200 needs two varint bytes.
    image.Codes = {{"S205", 1, 0, 2}, {"XCD ", 0, 2, 0}, {"S205", 3, 1, 200}};
    image.Strings = {"Automatic transmission", "Transmission > Gearbox", "Other name"};
    // The second chassis has an empty option list.
    image.Chassis = {{"A123456", {0, 3, 5}}, {"B000001", {}}};
    return image;
}

TEST(BmwEquipmentPack, ValidImageDecodesTheCodesAndPlacesTheAreas) {
    const BuiltImage built = buildEquipmentImage(smallEquipment());
    BmwEquipmentPackView view;
    ASSERT_TRUE(parseBmwEquipmentPack(built.Bytes.data(), built.size(), view));
    ASSERT_EQ(view.Codes.size(), 3u);  // the repeated code stays two records
    EXPECT_STREQ(view.Codes[0].Code, "S205");
    EXPECT_EQ(view.Codes[0].NameId, 1u);
    EXPECT_EQ(view.Codes[0].CategoryId, 2u);
    EXPECT_STREQ(view.Codes[1].Code, "XCD ");  // trailing space kept
    EXPECT_EQ(view.Codes[1].MultiName, 2);     // any nonzero byte kept as it is
    EXPECT_EQ(view.Codes[2].CategoryId, 200u);  // two-byte varint
    EXPECT_EQ(view.StringCount, 3u);
    // The offsets start eight bytes after the string count field, and the blob follows three
    // four-byte offsets, 12 bytes later.
    EXPECT_EQ(view.StringOffsets, built.Bytes.data() + built.StringCountAt + 8);
    EXPECT_EQ(view.StringBlob, built.Bytes.data() + built.StringCountAt + 8 + 12);
    EXPECT_EQ(view.ChassisCount, 2u);
    EXPECT_EQ(view.ChassisIndex, built.Bytes.data() + built.IndexAt);
    EXPECT_EQ(view.OptionLists, built.Bytes.data() + built.BulkAt);
    // The option lists run from BulkAt to the image end.
    EXPECT_EQ(view.OptionListsSize, built.size() - built.BulkAt);
}

// Only the bytes up to BulkAt are required; the option lists may be cut to any length.
TEST(BmwEquipmentPack, TruncationsBeforeTheOptionListsAreRefused) {
    const BuiltImage built = buildEquipmentImage(smallEquipment());
    expectPrefixesRefusedBelow(built.Bytes, built.BulkAt, parseBmwEquipmentPack);
}

TEST(BmwEquipmentPack, IndexEndingExactlyAtTheEndLoadsWithNoOptionLists) {
    const BuiltImage built = buildEquipmentImage(smallEquipment());
    BmwEquipmentPackView view;
    EXPECT_TRUE(parseExact(built.Bytes, built.BulkAt, parseBmwEquipmentPack, view));
    EXPECT_EQ(view.OptionListsSize, 0u);
}

// With no codes, the code count varint is the single byte 0, so the string count field sits one
// byte past the description.
TEST(BmwEquipmentPack, NoCodesStartTheStringTableRightAfterTheCount) {
    EquipmentImage image;
    image.Strings = {"x"};
    const BuiltImage built = buildEquipmentImage(image);
    // The description starts at offset 7, so this offset is 7 plus the fixed description length
    // plus that one count byte.
    EXPECT_EQ(built.StringCountAt, 7 + BmwEquipmentDescriptionLength + 1);
    BmwEquipmentPackView view;
    EXPECT_TRUE(parseBmwEquipmentPack(built.Bytes.data(), built.size(), view));
    EXPECT_TRUE(view.Codes.empty());
    EXPECT_EQ(view.StringCount, 1u);
}

TEST(BmwEquipmentPack, OtherHeaderFieldsChangeNothing) {
    EquipmentImage image = smallEquipment();
    image.Header.Magic = "SLA2";
    image.Header.Version = 7;
    image.Header.DescriptionLengthField = 0;
    const BuiltImage built = buildEquipmentImage(image);
    BmwEquipmentPackView view;
    EXPECT_TRUE(parseBmwEquipmentPack(built.Bytes.data(), built.size(), view));
    EXPECT_EQ(view.Codes.size(), 3u);
}

// Real images with `count` codes of "S001" are built; 100000 loads and 100001 is refused.
TEST(BmwEquipmentPack, CodeCountAtItsLimitLoadsAndOneMoreIsRefused) {
    for (uint32_t count : {100000u, 100001u}) {
        EquipmentImage image;
        image.Codes.assign(count, EquipmentImageCode{"S001", 0, 0, 0});
        const BuiltImage built = buildEquipmentImage(image);
        BmwEquipmentPackView view;
        EXPECT_EQ(parseBmwEquipmentPack(built.Bytes.data(), built.size(), view), count == 100000u) << count;
    }
}

// Empty strings keep the image small while the count reaches its limit.
TEST(BmwEquipmentPack, StringCountAtItsLimitLoadsAndOneMoreIsRefused) {
    for (uint32_t count : {100000u, 100001u}) {
        EquipmentImage image;
        image.Strings.assign(count, std::string());
        const BuiltImage built = buildEquipmentImage(image);
        BmwEquipmentPackView view;
        EXPECT_EQ(parseBmwEquipmentPack(built.Bytes.data(), built.size(), view), count == 100000u) << count;
    }
}

// Chassis index records are 11 bytes, so the limit case appends 55,000,000 bytes. The two cases
// past the limit append nothing.
TEST(BmwEquipmentPack, ChassisCountAtItsLimitLoadsAndOneMoreIsRefused) {
    expectIndexCountCases(
        buildEquipmentImage(EquipmentImage{}),
        {
            {5000000, 11u * 5000000, true, "limit, index fits exactly"},
            {5000000, 11u * 5000000 - 1, false, "limit, index one byte short"},
            {5000001, 0, false, "one past the limit, refused before the size test"},
            {0xFFFFFFFFu, 0, false, "count near 2^32"},
        },
        parseBmwEquipmentPack);
}

// Each blob size is far larger than the image, and each is refused, including those where adding
// it to an offset would wrap in 32 bits.
TEST(BmwEquipmentPack, StringBlobNearTwoToThe32IsRefused) {
    const BuiltImage base = buildEquipmentImage(smallEquipment());
    for (uint32_t blobSize : {0xFFFFFFFFu, 0xFFFFFFF0u, 0x80000000u}) {
        ImageBytes bytes = base.Bytes;
        putU32At(bytes, base.BlobSizeAt, blobSize);
        BmwEquipmentPackView view;
        EXPECT_FALSE(parseExact(bytes, bytes.size(), parseBmwEquipmentPack, view)) << blobSize;
    }
}

TEST(BmwEquipmentPack, OverlongOrUnfinishedVarintsAreRefused) {
    // Offset just past the description, where the code count varint begins; `header` keeps only
    // the bytes before it, so each case writes its own varints from there.
    const uint32_t head = 7 + BmwEquipmentDescriptionLength;
    const BuiltImage base = buildEquipmentImage(smallEquipment());
    ImageBytes header(base.Bytes.begin(), base.Bytes.begin() + head);

    ImageBytes overlongCount = header;  // CodeCount still continued after five bytes
    // Five bytes with the continuation bit set give a varint longer than five bytes. The 64 zero
    // bytes after them ensure the refusal comes from that length, not from the image ending.
    for (int i = 0; i < 5; ++i) putU8(overlongCount, 0x80);
    overlongCount.resize(overlongCount.size() + 64, 0);

    ImageBytes unfinishedCount = header;  // CodeCount runs to the end
    // 0x81 has the continuation bit set and is the last byte, so the count never finishes.
    putU8(unfinishedCount, 0x81);

    ImageBytes overlongName = header;  // one code whose NameId never ends
    putVarint(overlongName, 1);
    putBytes(overlongName, "S001");
    // Five 0xFF bytes give the NameId varint a sixth byte; padding follows, as above.
    for (int i = 0; i < 5; ++i) putU8(overlongName, 0xFF);
    overlongName.resize(overlongName.size() + 64, 0);

    ImageBytes noMultiName = header;  // NameId is the last byte of the image
    putVarint(noMultiName, 1);
    putBytes(noMultiName, "S001");
    // NameId 1 is a single byte ending the image, so the multi-name byte is missing.
    putVarint(noMultiName, 1);

    for (const ImageBytes* bytes : {&overlongCount, &unfinishedCount, &overlongName, &noMultiName}) {
        BmwEquipmentPackView view;
        EXPECT_FALSE(parseExact(*bytes, bytes->size(), parseBmwEquipmentPack, view));
    }
}

// ---- BMR1 ----

RangeImage smallRanges() {
    RangeImage image;
    RangeImageEntry first;
    first.Flags = 0x3;
    first.StartPlant = 'N';
    first.StartSerial = 100;
    first.RangeLength = 50;
    first.WerkIndex = 3;
    first.DateDelta = 119 * 13 + 6;
    RangeImageEntry next;
    next.Flags = 0x0;
    next.RangeLength = 10;
    next.DateDelta = 1;
    // The first type code has two entries and the second reuses `first`, so TotalRanges is 3.
    image.TypeCodes = {{"AB12", {first, next}}, {"CD34", {first}}};
    return image;
}

TEST(BmwRangePack, ValidImageFillsTheView) {
    const BuiltImage built = buildRangeImage(smallRanges());
    BmwRangePackView view;
    ASSERT_TRUE(parseBmwRangePack(built.Bytes.data(), built.size(), view));
    // defaultWerks() is the list the builder writes when the image sets none.
    EXPECT_EQ(view.Werks, defaultWerks());
    EXPECT_EQ(view.TypeCodeCount, 2u);
    EXPECT_EQ(view.TotalRanges, 3u);
    EXPECT_EQ(view.TypeCodeIndex, built.Bytes.data() + built.IndexAt);
    EXPECT_EQ(view.Ranges, built.Bytes.data() + built.BulkAt);
    EXPECT_EQ(view.RangesSize, built.size() - built.BulkAt);
    EXPECT_EQ(view.PackBytes, built.Bytes.data());
    EXPECT_EQ(view.PackSize, built.size());
    // A fresh load reports no type code found.
    EXPECT_FALSE(view.TypeCodeFound);
    EXPECT_EQ(view.Description.size(), BmwRangesDescriptionLength);
}

// Only bytes up to the range area are required; it may be any length.
TEST(BmwRangePack, TruncationsBeforeTheRangeAreaAreRefused) {
    const BuiltImage built = buildRangeImage(smallRanges());
    expectPrefixesRefusedBelow(built.Bytes, built.BulkAt, parseBmwRangePack);
}

// Overwriting the byte after the description with 0, 5 or 255 still yields 19 werks, so the parser
// does not use that byte for the werk count.
TEST(BmwRangePack, WerkCountByteIsIgnored) {
    for (uint32_t countByte : {0u, 5u, 255u}) {
        BuiltImage built = buildRangeImage(smallRanges());
        built.Bytes[7 + BmwRangesDescriptionLength] = static_cast<unsigned char>(countByte);
        BmwRangePackView view;
        ASSERT_TRUE(parseBmwRangePack(built.Bytes.data(), built.size(), view)) << countByte;
        EXPECT_EQ(view.Werks.size(), 19u);
    }
}

// Magic, version and description length field are not checked.
TEST(BmwRangePack, OtherHeaderFieldsChangeNothing) {
    RangeImage image = smallRanges();
    image.Header.Magic = "BMR0";
    image.Header.Version = 1;
    image.Header.DescriptionLengthField = 500;
    const BuiltImage built = buildRangeImage(image);
    BmwRangePackView view;
    EXPECT_TRUE(parseBmwRangePack(built.Bytes.data(), built.size(), view));
}

// A range area of zero bytes is accepted.
TEST(BmwRangePack, IndexEndingExactlyAtTheEndLoadsWithAnEmptyRangeArea) {
    const BuiltImage built = buildRangeImage(smallRanges());
    BmwRangePackView view;
    EXPECT_TRUE(parseExact(built.Bytes, built.BulkAt, parseBmwRangePack, view));
    EXPECT_EQ(view.RangesSize, 0u);
}

// Type code index records are 12 bytes; the limit is 100000, and 100001 is refused even with an
// index that fits.
TEST(BmwRangePack, TypeCodeCountAtItsLimitLoadsAndOneMoreIsRefused) {
    expectIndexCountCases(
        buildRangeImage(RangeImage{}),
        {
            {100000, 12u * 100000, true, "limit, index fits exactly"},
            {100000, 12u * 100000 - 1, false, "limit, index one byte short"},
            {100001, 12u * 100001, false, "one past the limit although it fits"},
            {0xFFFFFFFFu, 0, false, "count near 2^32"},
        },
        parseBmwRangePack);
}

TEST(BmwRangePack, ImageEndingAtTheWerkCountIsRefused) {
    // Nothing left for the first werk's length byte.
    const BuiltImage built = buildRangeImage(smallRanges());
    BmwRangePackView view;
    // The image ends right after the werk count byte.
    EXPECT_FALSE(parseExact(built.Bytes, 7 + BmwRangesDescriptionLength + 1, parseBmwRangePack, view));
    // A refused parse leaves no partial werk list behind.
    EXPECT_TRUE(view.Werks.empty());
}

// ---- VPD1 ----

VpicImage smallPatterns() {
    VpicImage image;
    image.Strings = {"BMW", "X5", "Sport Utility Vehicle (SUV)/Multi-Purpose Vehicle (MPV)"};
    VpicImageBlock block;
    block.MakeId = 1;
    block.Groups = {{2000, 0, {{{vpicLiteral('C'), vpicAny(), vpicSet("AB")}, {{1, 1}, {6, 2}}}}}};
    // WMI keys are six characters, space-padded; the second carries an encoded empty block.
    image.Wmis = {{"5UX   ", encodeVpicBlock(block)}, {"WBA   ", encodeVpicBlock(VpicImageBlock{})}};
    return image;
}

TEST(VpicPatternPack, ValidImageFillsTheView) {
    const BuiltImage built = buildVpicImage(smallPatterns());
    VpicPatternPackView view;
    ASSERT_TRUE(parseVpicPatternPack(built.Bytes.data(), built.size(), view));
    EXPECT_EQ(view.StringCount, 3u);
    // Same layout as the equipment string table: count, blob size, then three four-byte offsets
    // before the blob.
    EXPECT_EQ(view.StringOffsets, built.Bytes.data() + built.StringCountAt + 8);
    EXPECT_EQ(view.StringBlob, built.Bytes.data() + built.StringCountAt + 8 + 12);
    EXPECT_EQ(view.WmiCount, 2u);
    EXPECT_EQ(view.WmiIndex, built.Bytes.data() + built.IndexAt);
    EXPECT_EQ(view.Patterns, built.Bytes.data() + built.BulkAt);
    EXPECT_EQ(view.PatternsSize, built.size() - built.BulkAt);
    EXPECT_EQ(view.PackBytes, built.Bytes.data());
    EXPECT_EQ(view.PackSize, built.size());
    EXPECT_EQ(view.Description.size(), VpicPatternsDescriptionLength);
}

// Only bytes up to the pattern data are required.
TEST(VpicPatternPack, TruncationsBeforeThePatternDataAreRefused) {
    const BuiltImage built = buildVpicImage(smallPatterns());
    expectPrefixesRefusedBelow(built.Bytes, built.BulkAt, parseVpicPatternPack);
}

// Even another pack's magic is accepted, so the magic is not checked.
TEST(VpicPatternPack, OtherHeaderFieldsChangeNothing) {
    VpicImage image = smallPatterns();
    image.Header.Magic = "WMI1";
    image.Header.Version = 2;
    image.Header.DescriptionLengthField = 65535;
    const BuiltImage built = buildVpicImage(image);
    VpicPatternPackView view;
    EXPECT_TRUE(parseVpicPatternPack(built.Bytes.data(), built.size(), view));
}

// A default image with no strings or WMIs loads, with an empty pattern area.
TEST(VpicPatternPack, NoIndexEntriesLoad) {
    VpicImage image;
    const BuiltImage built = buildVpicImage(image);
    VpicPatternPackView view;
    EXPECT_TRUE(parseVpicPatternPack(built.Bytes.data(), built.size(), view));
    EXPECT_EQ(view.WmiCount, 0u);
    EXPECT_EQ(view.PatternsSize, 0u);
}

TEST(VpicPatternPack, IndexEndingExactlyAtTheEndLoadsWithNoPatternData) {
    const BuiltImage built = buildVpicImage(smallPatterns());
    VpicPatternPackView view;
    EXPECT_TRUE(parseExact(built.Bytes, built.BulkAt, parseVpicPatternPack, view));
    EXPECT_EQ(view.PatternsSize, 0u);
}

TEST(VpicPatternPack, ElementNamesReachingTheEndAreRefused) {
    // Names begin one byte after the description.
    const uint32_t namesStart = 7 + VpicPatternsDescriptionLength + 1;
    const BuiltImage built = buildVpicImage(smallPatterns());
    // Position after the 17th name: the image ends there, so no length byte
    // is left for the 18th.
    uint32_t p = namesStart;
    // Each name is a length byte followed by that many bytes, so this steps over 17 names.
    for (int i = 0; i < 17; ++i) p += 1 + built.Bytes[p];
    VpicPatternPackView view;
    EXPECT_FALSE(parseExact(built.Bytes, p, parseVpicPatternPack, view));
    // The 18th name ends exactly at the end: no room for the two counts.
    const uint32_t afterNames = p + 1 + built.Bytes[p];
    // The 18th name ends where the string count field begins, so the builder writes exactly 18
    // names.
    EXPECT_EQ(afterNames, built.StringCountAt);
    EXPECT_FALSE(parseExact(built.Bytes, afterNames, parseVpicPatternPack, view));
    // A name length carrying past the end.
    ImageBytes bytes(built.Bytes.begin(), built.Bytes.begin() + afterNames);
    // A length of 255 carries the 18th name past the end of the cut image.
    bytes[p] = 255;
    EXPECT_FALSE(parseExact(bytes, bytes.size(), parseVpicPatternPack, view));
}

TEST(VpicPatternPack, StringCountAtItsLimitLoadsAndOneMoreIsRefused) {
    const BuiltImage base = buildVpicImage(VpicImage{});
    const struct {
        uint32_t Count;
        size_t OffsetBytes;
        bool Ok;
        const char* What;
    } cases[] = {
        {2000000, 4u * 2000000, true, "limit, offsets fit"},
        {2000000, 4u * 2000000 - 1, false, "limit, offsets one byte short"},
        {2000001, 4u * 2000001, false, "one past the limit although it fits"},
        {0xFFFFFFFFu, 0, false, "count near 2^32"},
    };
    for (const auto& c : cases) {
        // Offsets are inserted before the (empty) blob; WmiCount and
        // TotalPatterns, both 0, follow them.
        ImageBytes bytes(base.Bytes.begin(), base.Bytes.begin() + base.StringCountAt + 8);
        putU32At(bytes, base.StringCountAt, c.Count);
        // Zero offsets, four bytes each; for example, the limit case inserts 8,000,000 bytes.
        bytes.resize(bytes.size() + c.OffsetBytes, 0);
        // Eight zero bytes: WmiCount and TotalPatterns, both 0.
        bytes.resize(bytes.size() + 8, 0);
        VpicPatternPackView view;
        // This passes the vector's own storage, so an over-read is not caught here as it would be
        // with an exact buffer.
        EXPECT_EQ(parseVpicPatternPack(bytes.data(), static_cast<uint32_t>(bytes.size()), view), c.Ok) << c.What;
    }
}

// WMI index records are 10 bytes, and the limit is 200000.
TEST(VpicPatternPack, WmiCountAtItsLimitLoadsAndOneMoreIsRefused) {
    expectIndexCountCases(
        buildVpicImage(VpicImage{}),
        {
            {200000, 10u * 200000, true, "limit, index fits exactly"},
            {200000, 10u * 200000 - 1, false, "limit, index one byte short"},
            {200001, 10u * 200001, false, "one past the limit although it fits"},
            {0xFFFFFFFFu, 0, false, "count near 2^32"},
        },
        parseVpicPatternPack);
}

// Each blob size is far larger than the image, and each is refused.
TEST(VpicPatternPack, StringBlobNearTwoToThe32IsRefused) {
    const BuiltImage base = buildVpicImage(smallPatterns());
    for (uint32_t blobSize : {0xFFFFFFFFu, 0xFFFFFFF8u, 0x80000000u}) {
        ImageBytes bytes = base.Bytes;
        putU32At(bytes, base.BlobSizeAt, blobSize);
        VpicPatternPackView view;
        EXPECT_FALSE(parseExact(bytes, bytes.size(), parseVpicPatternPack, view)) << blobSize;
    }
}

// ---- all packs ----

TEST(PackParse, ParsingIntoAFilledViewStartsAfresh) {
    // Tests fill a Decoder's view from their own image after its loader ran;
    // nothing of the earlier contents may survive.
    const BuiltImage first = buildWmiImage(smallRegistry());
    WmiRegistryPackView view;
    // The view is first filled from a three-country image.
    ASSERT_TRUE(parseWmiRegistryPack(first.Bytes.data(), first.size(), view));
    WmiImage other;
    other.VehicleTypes = {"Bus"};
    const BuiltImage second = buildWmiImage(other);
    ASSERT_TRUE(parseWmiRegistryPack(second.Bytes.data(), second.size(), view));
    // After the second parse the view holds only the second image's contents: one vehicle type and
    // no countries.
    EXPECT_EQ(view.VehicleTypes, std::vector<std::string>{"Bus"});
    EXPECT_TRUE(view.Countries.empty());

    const BuiltImage equipment = buildEquipmentImage(smallEquipment());
    BmwEquipmentPackView codes;
    ASSERT_TRUE(parseBmwEquipmentPack(equipment.Bytes.data(), equipment.size(), codes));
    // Parsing the same image twice leaves 3 codes, not 6, so the code list is refilled, not
    // appended to.
    ASSERT_TRUE(parseBmwEquipmentPack(equipment.Bytes.data(), equipment.size(), codes));
    EXPECT_EQ(codes.Codes.size(), 3u);
}

TEST(PackParse, EmptyImagesAreRefused) {
    // A one-byte array gives a valid pointer while each parser is passed length 0.
    const unsigned char none[1] = {0};
    WmiRegistryPackView wmi;
    BmwEquipmentPackView equipment;
    BmwRangePackView ranges;
    VpicPatternPackView vpic;
    EXPECT_FALSE(parseWmiRegistryPack(none, 0, wmi));
    EXPECT_FALSE(parseBmwEquipmentPack(none, 0, equipment));
    EXPECT_FALSE(parseBmwRangePack(none, 0, ranges));
    EXPECT_FALSE(parseVpicPatternPack(none, 0, vpic));
}

// ---- the embedded images ----

TEST(EmbeddedPacks, EachEmbeddedImageLoads) {
    // Each lambda is called in the initializer, so Loaded holds that pack's parse result.
    const struct {
        const char* Name;
        uint32_t Size;
        bool Loaded;
    } packs[] = {
        {"WMI1", WmiRegistryPackSize,
         [] { WmiRegistryPackView v; return parseWmiRegistryPack(qv_pack_wmi_registry, WmiRegistryPackSize, v); }()},
        {"SLA1", BmwEquipmentPackSize,
         [] { BmwEquipmentPackView v; return parseBmwEquipmentPack(qv_pack_bmw_equipment, BmwEquipmentPackSize, v); }()},
        {"BMR1", BmwRangesPackSize,
         [] { BmwRangePackView v; return parseBmwRangePack(qv_pack_bmw_ranges, BmwRangesPackSize, v); }()},
        {"VPD1", VpicPatternsPackSize,
         [] { VpicPatternPackView v; return parseVpicPatternPack(qv_pack_vpic_patterns, VpicPatternsPackSize, v); }()},
    };
    for (const auto& p : packs) {
        // An image not yet generated is embedded empty and refused.
        EXPECT_EQ(p.Loaded, p.Size > 0) << p.Name;
    }
}

TEST(EmbeddedPacks, EmbeddedRegistryEndsWithItsIndexAndANulTerminatedBlob) {
    // An image not yet generated has size 0, so the test is skipped.
    if (WmiRegistryPackSize == 0) GTEST_SKIP() << "wmi_registry.bin not generated yet";
    WmiRegistryPackView view;
    ASSERT_TRUE(parseWmiRegistryPack(qv_pack_wmi_registry, WmiRegistryPackSize, view));
    // The index is the last area of the embedded image: 12-byte records times the count end
    // exactly at the image end.
    EXPECT_EQ(view.WmiIndex + 12u * view.WmiCount, qv_pack_wmi_registry + WmiRegistryPackSize);
    ASSERT_GT(view.NameBlobSize, 0u);
    // The blob's last byte is NUL, so the last name is terminated within the blob.
    EXPECT_EQ(view.NameBlob[view.NameBlobSize - 1], 0);
    EXPECT_GT(view.VehicleTypes.size(), 0u);
    EXPECT_GT(view.Countries.size(), 0u);
}

TEST(EmbeddedPacks, ASecondLoaderCallLeavesTheViewAsItWas) {
    // All four loaders run once, and the state they set is recorded.
    Decoder decoder;
    decoder.loadWmiRegistry();
    decoder.loadBmwEquipment();
    decoder.loadBmwRanges();
    decoder.loadVpicPatterns();
    const bool wmiLoaded = decoder.WmiRegistry.Loaded;
    const size_t countries = decoder.WmiRegistry.Countries.size();
    const size_t codes = decoder.BmwEquipment.Codes.size();
    const size_t werks = decoder.BmwRanges.Werks.size();
    const unsigned char* patterns = decoder.VpicPatterns.Patterns;
    // The second round must leave every recorded value unchanged, including the address of the
    // pattern data.
    decoder.loadWmiRegistry();
    decoder.loadBmwEquipment();
    decoder.loadBmwRanges();
    decoder.loadVpicPatterns();
    EXPECT_EQ(decoder.WmiRegistry.Loaded, wmiLoaded);
    EXPECT_EQ(decoder.WmiRegistry.Countries.size(), countries);
    EXPECT_EQ(decoder.BmwEquipment.Codes.size(), codes);
    EXPECT_EQ(decoder.BmwRanges.Werks.size(), werks);
    EXPECT_EQ(decoder.VpicPatterns.Patterns, patterns);
}

}  // namespace
