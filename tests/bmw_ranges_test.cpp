// The VIN-range walk on small built range images, the production-date texts
// and notes of the decoder, and the production-date rung of the model year.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "bmw/production_range.h"
#include "bmw/steps.h"
#include "pack_image_builder.h"
#include "packs/readers.h"
#include "bmw_fixture_tables.h"
#include "tables/decoder.h"

namespace {

// Packs a year and month into one code with 13 slots per year, so slot 0 can stand for a month not
// recorded. For example, dateCode(2015, 3) is 115 * 13 + 3 = 1498. The walk's results read it back
// as code / 13 + 1900 and code % 13.
int32_t dateCode(int32_t year, int32_t month) { return (year - 1900) * 13 + month; }

// An entry that names its own start plant and serial. Its range runs from StartSerial to
// StartSerial + RangeLength inclusive, so start('A', 100, 10, ...) holds serials 100 through 110.
// WerkIndex picks from the image's werk list, and an index past that list yields no werk.
RangeImageEntry start(char plant, uint32_t serial, uint32_t length, int32_t delta, uint32_t werk = 0) {
    RangeImageEntry e;
    // Bit 1 marks a stated start and bit 2 a stated werk index. The walk cases show that an entry
    // without bit 2 keeps the werk of the entry before it.
    e.Flags = 3;
    e.StartPlant = static_cast<unsigned char>(plant);
    e.StartSerial = serial;
    e.RangeLength = length;
    e.WerkIndex = werk;
    // DateDelta is added to the walk's running date code. The first entry carries a whole
    // dateCode, and later ones carry 0 to keep that date or 1 to step one slot on.
    e.DateDelta = delta;
    return e;
}

// Like start but without the werk bit, so the werk of the preceding entry stays in force. Case A
// 200 expects werk 11, taken from the first entry.
RangeImageEntry startSameWerk(char plant, uint32_t serial, uint32_t length, int32_t delta) {
    RangeImageEntry e = start(plant, serial, length, delta);
    e.Flags = 1;
    return e;
}

// An entry with no start of its own: it begins one past the previous range's end, so after
// 100..110, following(4, 0) covers 111..115. As the first entry of a type code it has no start to
// lean on and finds nothing.
RangeImageEntry following(uint32_t length, int32_t delta) {
    RangeImageEntry e;
    e.Flags = 0;
    e.RangeLength = length;
    e.DateDelta = delta;
    return e;
}

// A range whose end is a plant and serial rather than a length, with bit 4 set on top of the start
// bit. When the end plant differs from the start plant the walk finds nothing in it, and a serial
// below its start still stops the walk.
RangeImageEntry explicitEnd(char plant, uint32_t serial, char endPlant, uint32_t endSerial, int32_t delta) {
    RangeImageEntry e;
    e.Flags = 1 | 4;
    e.StartPlant = static_cast<unsigned char>(plant);
    e.StartSerial = serial;
    e.EndPlant = static_cast<unsigned char>(endPlant);
    e.EndSerial = endSerial;
    e.DateDelta = delta;
    return e;
}

// The image is copied into a buffer of exactly its size, so a read past the
// end trips the address sanitizer; the view points into that copy.
struct LoadedRanges {
    // Exact-size heap copy of the built bytes. View points into it, so this struct must outlive
    // every use of View.
    std::unique_ptr<unsigned char[]> Bytes;
    uint32_t Size = 0;
    // The built image with its section offsets, kept next to the copy that is actually parsed.
    BuiltImage Built;
    BmwRangePackView View;
};

// Builds the image, lets a test damage the built bytes, then parses an exact-size copy of them.
// The buffer and the view that points into it are returned together.
std::unique_ptr<LoadedRanges> loadImage(const RangeImage& image,
                                        void (*patch)(BuiltImage&) = nullptr) {
    auto loaded = std::make_unique<LoadedRanges>();
    loaded->Built = buildRangeImage(image);
    // The patch runs before Size is read, so a patch that cuts or lengthens the bytes gives the
    // copy its new size.
    if (patch != nullptr) patch(loaded->Built);
    loaded->Size = loaded->Built.size();
    loaded->Bytes.reset(new unsigned char[loaded->Size]);
    for (uint32_t i = 0; i < loaded->Size; ++i) loaded->Bytes[i] = loaded->Built.Bytes[i];
    // Parsing is expected to succeed even for the damaged images; the damage tests rely on the
    // walk, not the parse, to reject them.
    EXPECT_TRUE(parseBmwRangePack(loaded->Bytes.get(), loaded->Size, loaded->View));
    return loaded;
}

// One walk lookup with its expected outcome. Year, Month and Werk are expected as 0, 0 and an
// empty text whenever Found is false.
struct WalkCase {
    const char* TypeCode;
    char Plant;
    uint32_t Serial;
    bool TypeCodeFound;
    bool Found;
    int64_t Year;
    int32_t Month;
    const char* Werk;
    const char* Why;
};

// Eight type codes, each built around one walk rule. They are listed in ascending order, leaving
// gaps such as 1500 between them for index misses.
RangeImage walkImage() {
    RangeImage image;
    image.TypeCodes = {
        {"1001",
         {start('A', 100, 10, dateCode(2015, 3), 2), following(4, 0), startSameWerk('A', 200, 0, 1),
          start('C', 50, 100, 0, 0)}},
        {"2002", {start('A', 100, 100, dateCode(2010, 1), 3), start('A', 150, 10, 1, 4)}},
        {"3003", {following(10, dateCode(2015, 3)), start('A', 0, 1000, 0)}},
        {"4004", {start('A', 0, 1000, dateCode(2015, 3), 19)}},
        {"5005", {start('A', 0, 1000, dateCode(2015, 0), 1)}},
        {"6006", {explicitEnd('A', 100, 'B', 500, dateCode(2001, 6)), start('A', 300, 100, 0)}},
        {"7007", {start('0', 0, 0, dateCode(1999, 12)), start('Z', 2176782335u, 0, 0)}},
        {"8008", {start('A', 0xFFFFFFF0u, 0x20, dateCode(2001, 1))}},
    };
    return image;
}

// The expected results spell out the walk's rules. Ranges are inclusive at both ends, and plants
// are walked in ascending order, with a higher plant ending the search. Of two overlapping ranges,
// the one stored first wins, and serial 2176782335 is the top six-character base-36 serial ZZZZZZ.
const WalkCase WalkCases[] = {
    {"1001", 'A', 100, true, true, 2015, 3, "11", "start serial of the first range"},
    {"1001", 'A', 110, true, true, 2015, 3, "11", "end serial of the first range"},
    {"1001", 'A', 111, true, true, 2015, 3, "11", "implied start: previous end plus one"},
    {"1001", 'A', 115, true, true, 2015, 3, "11", "implied range end"},
    {"1001", 'A', 116, true, false, 0, 0, "", "between two ranges: next start is above"},
    {"1001", 'A', 200, true, true, 2015, 4, "11", "date delta and werk carried over"},
    {"1001", 'A', 99, true, false, 0, 0, "", "below the first start"},
    {"1001", 'B', 100, true, false, 0, 0, "", "lower plants passed, higher plant ends the walk"},
    {"1001", 'C', 50, true, true, 2015, 4, "31", "later plant with its own werk"},
    {"1001", 'c', 150, true, true, 2015, 4, "31", "plant letter upper-cased"},
    {"1001", 'C', 151, true, false, 0, 0, "", "past the last entry"},
    {"2002", 'A', 155, true, true, 2010, 1, "24", "overlap: the entry stored first wins"},
    {"2002", 'A', 201, true, false, 0, 0, "", "beyond both"},
    {"3003", 'A', 5, true, false, 0, 0, "", "first entry without its start finds nothing"},
    {"4004", 'A', 5, true, true, 2015, 3, "", "werk index past the werk list: no werk"},
    {"5005", 'A', 5, true, true, 2015, 0, "30", "month not recorded"},
    {"6006", 'A', 150, true, false, 0, 0, "", "range ending at another plant holds nothing"},
    {"6006", 'A', 50, true, false, 0, 0, "", "below its start still ends the walk"},
    {"7007", '0', 0, true, true, 1999, 12, "31", "serial 000000"},
    {"7007", 'Z', 2176782335u, true, true, 1999, 12, "31", "serial ZZZZZZ"},
    {"8008", 'A', 0xFFFFFFF5u, true, true, 2001, 1, "31", "a range end past 32 bits does not wrap"},
    {"0999", 'A', 100, false, false, 0, 0, "", "below the first type code"},
    {"1500", 'A', 100, false, false, 0, 0, "", "between two type codes"},
    {"9999", 'A', 100, false, false, 0, 0, "", "above the last type code"},
    {"100", 'A', 100, false, false, 0, 0, "", "three characters"},
    {"10010", 'A', 100, false, false, 0, 0, "", "five characters"},
};

TEST(BmwRangeWalk, SerialIsFoundInItsRangeOrNot) {
    const auto loaded = loadImage(walkImage());
    for (const WalkCase& c : WalkCases) {
        // Seeded with the opposite of the expected value, so a lookup that never writes the flag
        // fails the check.
        bool typeCodeFound = !c.TypeCodeFound;
        const Decoder::ProductionRange r = findProductionRange(loaded->View, c.TypeCode, c.Plant, c.Serial, typeCodeFound);
        EXPECT_EQ(typeCodeFound, c.TypeCodeFound) << c.Why;
        EXPECT_EQ(r.Found, c.Found) << c.Why;
        EXPECT_EQ(r.Year, c.Year) << c.Why;
        EXPECT_EQ(r.Month, c.Month) << c.Why;
        EXPECT_EQ(r.Werk, c.Werk) << c.Why;
    }
}

// The flag is reused across calls, so each lookup must clear it on a miss. A default view that was
// never parsed behaves like an empty image.
TEST(BmwRangeWalk, IndexOfOneRecordAndNoRecord) {
    RangeImage one;
    one.TypeCodes = {{"AB12", {start('A', 0, 10, dateCode(2000, 1))}}};
    const auto loaded = loadImage(one);
    bool found = false;
    EXPECT_TRUE(findProductionRange(loaded->View, "AB12", 'A', 5, found).Found);
    EXPECT_TRUE(found);
    EXPECT_FALSE(findProductionRange(loaded->View, "AB11", 'A', 5, found).Found);
    EXPECT_FALSE(found);
    EXPECT_FALSE(findProductionRange(loaded->View, "AB13", 'A', 5, found).Found);
    EXPECT_FALSE(found);
    const auto empty = loadImage(RangeImage{});
    EXPECT_FALSE(findProductionRange(empty->View, "AB12", 'A', 5, found).Found);
    EXPECT_FALSE(found);
    BmwRangePackView unloaded;
    EXPECT_FALSE(findProductionRange(unloaded, "AB12", 'A', 5, found).Found);
    EXPECT_FALSE(found);
}

// The plant letter is upper-cased, but the type code must match exactly, so lower-case ab12
// misses.
TEST(BmwRangeWalk, TypeCodeIsComparedByteForByte) {
    RangeImage image;
    image.TypeCodes = {{"AB12", {start('A', 0, 10, dateCode(2000, 1))}}};
    const auto loaded = loadImage(image);
    bool found = true;
    EXPECT_FALSE(findProductionRange(loaded->View, "ab12", 'A', 5, found).Found);
    EXPECT_FALSE(found);
}

// Damaged images: the walk stops with nothing found, the type code found.
TEST(BmwRangeWalk, DamagedRangeDataEndsTheWalk) {
    // Two ranges, 0..10 and 20..30, under one type code.
    RangeImage image;
    image.TypeCodes = {{"AB12", {start('A', 0, 10, dateCode(2000, 1)), start('A', 20, 10, 0)}}};
    struct Damage {
        void (*Patch)(BuiltImage&);
        uint32_t Serial;
        const char* Why;
    };
    // As the descriptions read, IndexAt + 4 holds the type code's offset into the range area and
    // IndexAt + 8 its range count. Serial 5 lies in the first range, so those cases fail before
    // any range matches. Serial 35 lies past both ranges, so the walk must try counted ranges that
    // are not stored, and 25 lies in the truncated last entry.
    const Damage damages[] = {
        {[](BuiltImage& b) { putU32At(b.Bytes, b.IndexAt + 4, b.size() - b.BulkAt + 1); }, 5,
         "data offset past the range area"},
        {[](BuiltImage& b) { putU32At(b.Bytes, b.IndexAt + 4, b.size() - b.BulkAt); }, 5,
         "data offset at the end of the range area"},
        {[](BuiltImage& b) { putU32At(b.Bytes, b.IndexAt + 8, 5); }, 35, "more ranges counted than stored"},
        {[](BuiltImage& b) { b.Bytes.resize(b.Bytes.size() - 1); }, 25, "last entry cut short"},
        {[](BuiltImage& b) {
             // The first entry's start serial becomes a varint of six bytes.
             const uint32_t at = b.BulkAt + 2;
             // The serial was the single byte 0. Setting its continuation bit and inserting four
             // more continuation bytes and a terminator keeps the value 0, so only the length can
             // make the walk reject it.
             b.Bytes[at] = 0x80;
             b.Bytes.insert(b.Bytes.begin() + at + 1, {0x80, 0x80, 0x80, 0x80, 0x00});
         },
         5, "over-long varint"},
    };
    // Each damaged image still parses and still finds the type code in the index; only the range
    // data is bad.
    for (const Damage& damage : damages) {
        const auto loaded = loadImage(image, damage.Patch);
        bool found = false;
        EXPECT_FALSE(findProductionRange(loaded->View, "AB12", 'A', damage.Serial, found).Found) << damage.Why;
        EXPECT_TRUE(found) << damage.Why;
    }
}

// Every cut of the range area, and every byte of it flipped, is walked for
// every type code; under the sanitizers a stray read would stop the test.
TEST(BmwRangeWalk, CutOrFlippedRangeAreaIsWalkedSafely) {
    // Built once. Each variant below is copied into an exact-size buffer, so a read past its end
    // is caught.
    const BuiltImage whole = buildRangeImage(walkImage());
    const char* const codes[] = {"1001", "2002", "3003", "4004", "5005", "6006", "7007", "8008"};
    // ASSERT_TRUE here returns only from the lambda. A variant that fails to parse is reported,
    // and the next variant is still walked.
    auto walkAll = [&](const std::vector<unsigned char>& bytes) {
        std::unique_ptr<unsigned char[]> exact(new unsigned char[bytes.size()]);
        for (size_t i = 0; i < bytes.size(); ++i) exact[i] = bytes[i];
        BmwRangePackView view;
        ASSERT_TRUE(parseBmwRangePack(exact.get(), static_cast<uint32_t>(bytes.size()), view));
        for (const char* code : codes) {
            // Serials that hit and miss the ranges of walkImage, plus one near the top of the
            // 32-bit range.
            for (uint32_t serial : {0u, 5u, 100u, 115u, 200u, 0xFFFFFFF5u}) {
                bool found = false;
                findProductionRange(view, code, 'A', serial, found);
                findProductionRange(view, code, 'C', serial, found);
                // Only bytes from BulkAt on are changed, so the index is untouched and every code
                // must still be found.
                EXPECT_TRUE(found) << code;
            }
        }
    };
    // Every length from an empty range area up to the whole image, both ends included.
    for (uint32_t size = whole.BulkAt; size <= whole.size(); ++size) {
        walkAll(std::vector<unsigned char>(whole.Bytes.begin(), whole.Bytes.begin() + size));
    }
    for (uint32_t at = whole.BulkAt; at < whole.size(); ++at) {
        std::vector<unsigned char> flipped = whole.Bytes;
        // XOR with 0xFF flips every bit of one byte.
        flipped[at] ^= 0xFF;
        walkAll(flipped);
    }
}

// Zero-length ranges at serials 0 and 1 whose deltas add up past int32. The expected values show
// the sum is kept in a wider type: 2 * 2147483647 = 4294967294, which is 330382099 * 13 + 7.
TEST(BmwRangeWalk, HugeDateDeltasDoNotOverflow) {
    RangeImage image;
    image.TypeCodes = {{"AB12", {start('A', 0, 0, INT32_MAX), start('A', 1, 0, INT32_MAX)}},
                       {"AB13", {start('A', 0, 0, INT32_MIN), start('A', 1, 0, INT32_MIN)}}};
    const auto loaded = loadImage(image);
    bool found = false;
    const Decoder::ProductionRange up = findProductionRange(loaded->View, "AB12", 'A', 1, found);
    EXPECT_TRUE(up.Found);
    EXPECT_EQ(up.Year, 330383999);  // (2 * (2^31 - 1)) / 13 + 1900
    EXPECT_EQ(up.Month, 7);
    const Decoder::ProductionRange down = findProductionRange(loaded->View, "AB13", 'A', 1, found);
    EXPECT_TRUE(down.Found);
    EXPECT_EQ(down.Year, -330380199);  // -2^32 / 13 + 1900, truncated toward zero
    // The C++ remainder takes the sign of the dividend: -4294967296 is -330382099 * 13 - 9.
    EXPECT_EQ(down.Month, -9);
}

// A Decoder whose range view holds a built image instead of the embedded one.
class BmwProductionDate : public ::testing::Test {
protected:
    void SetUp() override {
        d.loadBmwRanges();  // spends the once-only load; the view is replaced below
        // No vPIC patterns, so the year ladder cannot settle a year past the
        // production-date rung whatever pattern pack is embedded.
        d.loadVpicPatterns();
        d.VpicPatterns = VpicPatternPackView{};
    }
    // The loaded image is kept as a member because d.BmwRanges points into its bytes.
    void useRanges(const RangeImage& image) {
        loaded = loadImage(image);
        d.BmwRanges = loaded->View;
    }
    // Builds a 17-character VIN from a three-character WMI, a four-character type code, two filler
    // zeros, the year character at position 10, the plant at 11 and a six-character serial.
    static std::string vin(const std::string& typeCode, char year, char plant, const std::string& serial,
                           const std::string& wmi = "WBA") {
        return wmi + typeCode + "0" + "0" + year + plant + serial;
    }
    Decoder d;
    std::unique_ptr<LoadedRanges> loaded;
};

// The type-code hit stays recorded even when the serial misses (116), and it clears for a code not
// in the index.
TEST_F(BmwProductionDate, LookupReportsTheIndexHitInTheView) {
    useRanges(walkImage());
    EXPECT_TRUE(d.lookupProductionRange("1001", 'A', 100).Found);
    EXPECT_TRUE(d.BmwRanges.TypeCodeFound);
    EXPECT_FALSE(d.lookupProductionRange("1001", 'A', 116).Found);
    EXPECT_TRUE(d.BmwRanges.TypeCodeFound);
    EXPECT_FALSE(d.lookupProductionRange("0999", 'A', 100).Found);
    EXPECT_FALSE(d.BmwRanges.TypeCodeFound);
}

// YearMonth is year * 100 + month, as in 201503. It is 0 when the month is unknown, no range
// matched, or the value does not fit.
struct DateCase {
    const char* TypeCode;
    char Year;   // position 10
    char Plant;  // position 11
    const char* Serial;
    const char* ProductionDate;
    int32_t YearMonth;
    const char* Note;
    const char* Why;
};

// Serials read as base 36 over 0-9 and A-Z, so 00002S is 2 * 36 + 28 = 100 and 00003W is 3 * 36 +
// 32 = 140, outside ZZP1's range 100..110. The not-found note appears only while the model year is
// unknown or at most 2020.
const DateCase DateCases[] = {
    {"ZZP1", '0', 'A', "00002S", "03-2015 [ETK, werk 11]", 201503, "", "serial 00002S is 100"},
    {"ZZP5", '0', 'A', "000005", "03-2015 [ETK, werk 31]", 201503, "", "werk index 0"},
    {"ZZP1", '0', 'a', "00002S", "03-2015 [ETK, werk 11]", 201503, "", "lower-case plant letter"},
    {"ZZP2", '0', 'A', "000005", "2015 (month unknown) [ETK]", 0, "", "month unknown, werk past the list"},
    {"ZZP3", '0', 'A', "000000", "12-1999 [ETK, werk 31]", 199912, "", "serial 000000"},
    {"ZZP3", '0', 'A', "00000Z", "01-2000 [ETK, werk 31]", 200001, "", "serial 00000Z is 35"},
    {"ZZP3", '0', 'A', "000010", "02-2000 [ETK, werk 31]", 200002, "", "serial 000010 is 36"},
    {"ZZP3", '0', 'A', "ZZZZZZ", "03-2000 [ETK, werk 31]", 200003, "", "serial ZZZZZZ"},
    {"ZZP3", '0', 'A', "00000z", "01-2000 [ETK, werk 31]", 200001, "", "serial letters upper-cased"},
    {"ZZP1", '0', 'A', "00003W", "", 0,
     "sequence not found in embedded ETK VIN ranges - verify VIN (data horizon ~MY2020)",
     "serial 140 in no range, year not encoded (leading number 0): note"},
    {"ZZP1", 'U', 'A', "00003W", "", 0,
     "sequence not found in embedded ETK VIN ranges - verify VIN (data horizon ~MY2020)",
     "serial in no range, year Unknown: note"},
    {"ZZP1", 'L', 'A', "00003W", "", 0,
     "sequence not found in embedded ETK VIN ranges - verify VIN (data horizon ~MY2020)",
     "serial in no range, model year 2020: note"},
    {"ZZP1", 'M', 'A', "00003W", "", 0, "", "serial in no range, model year 2021: no note"},
    {"ZZP9", 'U', 'A', "00002S", "", 0, "", "type code not in the pack: no note"},
    {"ZZP1", 'U', 'A', "00002-", "", 0, "", "serial with a non-alphanumeric character: no lookup"},
    {"ZZP4", '0', 'A', "000001", "07-330383999 [ETK, werk 31]", 0, "", "year-month that does not fit is not stored"},
};

TEST_F(BmwProductionDate, RangeGivesDateTextMonthAndNote) {
    // ZZP3 chains zero-length entries. Delta 2 from 12-1999 passes month slot 0 of 2000 and lands
    // on 01-2000, then each delta of 1 steps one month on.
    RangeImage image;
    image.TypeCodes = {
        {"ZZP1", {start('A', 100, 10, dateCode(2015, 3), 2)}},
        {"ZZP2", {start('A', 0, 10, dateCode(2015, 0), 19)}},
        {"ZZP3",
         {start('A', 0, 0, dateCode(1999, 12)), start('A', 35, 0, 2), start('A', 36, 0, 1),
          start('A', 2176782335u, 0, 1)}},
        {"ZZP4", {start('A', 0, 0, INT32_MAX), start('A', 1, 0, INT32_MAX)}},
        {"ZZP5", {start('A', 0, 10, dateCode(2015, 3), 0)}},
    };
    useRanges(image);
    // Records that settle positions L and M on 2020 and 2021.
    for (const char* code : {"ZZP1", "ZZP2", "ZZP3", "ZZP4", "ZZP5", "ZZP9"}) {
        d.BmwEtkTypeCodes.insertFirst(code, etkRecord("Test", 2020, 2021, ""));
    }
    for (const DateCase& c : DateCases) {
        // The second argument is the asserted model year; 0 asserts none.
        const DecodeResult r = d.decodeBmw(vin(c.TypeCode, c.Year, c.Plant, c.Serial), 0);
        EXPECT_EQ(r.ProductionDate, c.ProductionDate) << c.Why;
        EXPECT_EQ(r.ProductionYearMonth, c.YearMonth) << c.Why;
        EXPECT_EQ(r.Note, c.Note) << c.Why;
    }
}

TEST_F(BmwProductionDate, SerialOfAnotherLengthMakesNoLookup) {
    RangeImage image;
    image.TypeCodes = {{"ZZP1", {start('A', 100, 10, dateCode(2015, 3), 2)}}};
    useRanges(image);
    // An 18-character VIN with a seven-character serial part. No range lookup runs, so the view's
    // type-code flag stays unset.
    const DecodeResult longer = d.decodeBmw("WBAZZP100UA00002S0", 0);
    EXPECT_EQ(longer.ProductionDate, "");
    EXPECT_EQ(longer.Note, "");
    EXPECT_FALSE(d.BmwRanges.TypeCodeFound);
}

// Reads the digits a model-year text starts with, and gives 0 when it starts with none.
TEST(BmwLeadingYear, DigitsAtTheStartOfTheModelYear) {
    EXPECT_EQ(leadingYear("2019"), 2019);
    EXPECT_EQ(leadingYear("1995 or 2025"), 1995);
    EXPECT_EQ(leadingYear("2019 (resolved via ETK plant window)"), 2019);
    EXPECT_EQ(leadingYear("Unknown"), 0);
    EXPECT_EQ(leadingYear("Not encoded (European-market BMW)"), 0);
    EXPECT_EQ(leadingYear(""), 0);
    EXPECT_GT(leadingYear(std::string(40, '9')), 2020);  // bounded, no overflow
}

// One model-year case. From and To are the ETK record's years, Asserted is the year passed to
// decodeBmw, and Production is the year of the range that serial 000005 falls in.
struct RungCase {
    char Year;            // position 10
    int32_t From, To;     // record years; 0, 0 for none
    int32_t Asserted;
    int32_t Production;   // production year of the range
    const char* ModelYear;
    bool Ambiguous;
    const char* Note;
    const char* Why;
};

// With no record, 'D' reads as 1983 or 2013. A production year equal to one reading, or one below
// it, picks that reading; otherwise both readings stay and the year is ambiguous. A settled or
// asserted year is only checked, and a production year other than the model year or the year
// before adds a note.
const RungCase RungCases[] = {
    {'D', 0, 0, 0, 2012, "2013 (resolved via ETK production date)", false, "", "production year + 1"},
    {'D', 0, 0, 0, 2013, "2013 (resolved via ETK production date)", false, "", "production year itself"},
    {'D', 0, 0, 0, 1982, "1983 (resolved via ETK production date)", false, "", "earlier cycle"},
    {'D', 0, 0, 0, 2014, "1983 or 2013", true, "", "neither reading matches"},
    {'5', 2005, 2005, 0, 2004, "2005", false, "", "settled year, production a year earlier"},
    {'5', 2005, 2005, 0, 2005, "2005", false, "", "settled year, same production year"},
    {'5', 2005, 2005, 0, 2003, "2005", false, "model-year character says 2005 but ETK production is 2003 - verify VIN",
     "production two years earlier"},
    {'5', 2005, 2005, 0, 2006, "2005", false, "model-year character says 2005 but ETK production is 2006 - verify VIN",
     "production after the model year"},
    {'D', 0, 0, 2013, 2015, "2013", false, "model-year character says 2013 but ETK production is 2015 - verify VIN",
     "asserted year checked against production"},
    {'0', 0, 0, 0, 2015, "Not encoded (European-market BMW)", false, "", "no leading year: no check"},
};

// Each case gets its own type code ZZQ<i>, whose one range holds serial 5 with production in June
// of the case's year. The records inserted along the way therefore never touch another case.
TEST_F(BmwProductionDate, ProductionYearSettlesOrChecksTheModelYear) {
    RangeImage image;
    std::vector<std::string> codes;
    for (size_t i = 0; i < sizeof RungCases / sizeof RungCases[0]; ++i) {
        const std::string code = "ZZQ" + std::to_string(i);
        codes.push_back(code);
        image.TypeCodes.push_back({code, {start('A', 0, 100, dateCode(RungCases[i].Production, 6))}});
    }
    useRanges(image);
    for (size_t i = 0; i < codes.size(); ++i) {
        const RungCase& c = RungCases[i];
        // Only cases with record years get an ETK record, so the others must decide from position
        // 10 and the production year alone.
        if (c.From != 0) d.BmwEtkTypeCodes.insertFirst(codes[i].c_str(), etkRecord("Test", c.From, c.To, ""));
        const DecodeResult r = d.decodeBmw(vin(codes[i], c.Year, 'A', "000005"), c.Asserted);
        EXPECT_EQ(r.ModelYear, c.ModelYear) << c.Why;
        EXPECT_EQ(r.YearAmbiguous, c.Ambiguous) << c.Why;
        EXPECT_EQ(r.Note, c.Note) << c.Why;
    }
}

// Production in 09-1988 falls just after the first row (198601..198808) ends and where the second
// (198809..198907) begins. Only the second row's 4.4 L engine oil is therefore reported.
TEST_F(BmwProductionDate, ProductionMonthSelectsTheFluidRow) {
    RangeImage image;
    image.TypeCodes = {{"ZZQZ", {start('A', 0, 100, dateCode(1988, 9))}}};
    useRanges(image);
    const char note[] = "Engine oil content: in case of repair plus 0,5 l (oil cooler)";
    d.BmwFluidRows.insertFirst(
        "ZZQZ", {FluidRow{198601, 198808, "S14 B23", "M", "Getrag 265/5", 5.0, 1.6, 1.7, 9.5, 9.5, 1.0, note},
                 FluidRow{198809, 198907, "S14 B23", "M", "Getrag 265/5", 4.4, 1.6, 1.7, 9.5, 9.5, 1.0, note}});
    const DecodeResult r = d.decodeBmw(vin("ZZQZ", 'J', 'A', "000005"), 0);
    EXPECT_EQ(r.ProductionYearMonth, 198809);
    EXPECT_EQ(r.FluidVariants, 1);
    EXPECT_EQ(r.Fluids,
              "engine oil 4.40 L | gearbox (Getrag 265/5) 1.60 L | rear axle 1.70 L | coolant 9.50/9.50 L (w-o/with "
              "heating) | brake fluid 1.00 L");
}

}  // namespace
