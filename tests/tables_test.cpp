/*
 * Checks how the string and fluid tables are built from row arrays and what a freshly built
 * Decoder holds. StringMultimap groups values of a repeated key in an order that depends on each
 * row's index, while StringMap keeps only a key's first row. FluidRowMap gathers every record of a
 * key in row order. A new Decoder has both model-year cycles filled and every pack view unloaded.
 */
#include <gtest/gtest.h>

#include "tables/decoder.h"

namespace {

// An absent key gives an empty vector, so comparisons need no separate null check.
std::vector<std::string> valuesOf(const StringMultimap& m, const char* key) {
    const std::vector<std::string>* v = m.find(key);
    return v ? *v : std::vector<std::string>{};
}

// Synthetic rows: row index i carries the text "i" so order shows directly.
TEST(MultimapOrder, LaterRowsGoAfterFirstUpToRow20AndBeforeFirstFrom21) {
    // Every row other than the repeated ones gets a unique key, so each filler forms a group of
    // one.
    std::vector<std::string> keys(40, "filler");
    for (int i = 0; i < 40; ++i) keys[i] = "f" + std::to_string(i);
    keys[12] = keys[13] = keys[14] = "A";
    keys[23] = keys[24] = keys[25] = keys[26] = "B";
    keys[21] = keys[32] = "C";
    keys[7] = keys[9] = "D";
    std::vector<std::string> texts(40);
    std::vector<StringRow> rows(40);
    for (int i = 0; i < 40; ++i) {
        texts[i] = std::to_string(i);
        rows[i] = {keys[i].c_str(), texts[i].c_str()};
    }
    StringMultimap m;
    buildStringMultimap(m, {rows.data(), rows.size()});
    // A keeps 12 first. Row 13 (20 or below) goes right after the first, and row 14 then goes
    // right after the first too, giving 12, 14, 13. B's rows 24 to 26 (21 or above) each go to the
    // front, giving 26, 25, 24, 23.
    EXPECT_EQ(valuesOf(m, "A"), (std::vector<std::string>{"12", "14", "13"}));
    EXPECT_EQ(valuesOf(m, "B"), (std::vector<std::string>{"26", "25", "24", "23"}));
    EXPECT_EQ(valuesOf(m, "C"), (std::vector<std::string>{"32", "21"}));
    EXPECT_EQ(valuesOf(m, "D"), (std::vector<std::string>{"7", "9"}));
    // valueCount counts every row, fillers included, so no row is dropped.
    EXPECT_EQ(m.valueCount(), 40u);
    EXPECT_EQ(m.find("E"), nullptr);
}

TEST(UniqueTables, FirstRowOfRepeatedKeyWinsAndLookupIsExact) {
    const StringRow rows[] = {{"A", "first"}, {"b", "x"}, {"A", "second"}};
    StringMap m;
    // Only the first "A" row is kept, and size counts distinct keys. Lookups match case and spaces
    // exactly.
    buildStringMap(m, {rows, 3});
    EXPECT_EQ(m.size(), 2u);
    ASSERT_NE(m.find("A"), nullptr);
    EXPECT_EQ(*m.find("A"), "first");
    EXPECT_EQ(m.find("a"), nullptr);
    EXPECT_EQ(m.find("A "), nullptr);
    EXPECT_EQ(m.find(""), nullptr);
    EXPECT_EQ(m.find("B"), nullptr);
}

TEST(UniqueTables, FluidRecordsOfOneKeyFormOneListInOrder) {
    FluidRow a{198601, 198712, "S14 B23", "M", "", 4.5, -1.0, -1.0, -1.0, -1.0, -1.0, ""};
    // b differs from a only in FromYearMonth, so the list order shows the row order.
    FluidRow b = a;
    b.FromYearMonth = 198801;
    const FluidRecordRow rows[] = {{"1001", a}, {"1001", b}, {"2002", a}};
    FluidRowMap m;
    buildFluidRowMap(m, {rows, 3});
    ASSERT_NE(m.find("1001"), nullptr);
    ASSERT_EQ(m.find("1001")->size(), 2u);
    EXPECT_EQ((*m.find("1001"))[0].FromYearMonth, 198601);
    EXPECT_EQ((*m.find("1001"))[1].FromYearMonth, 198801);
    EXPECT_EQ(m.find("2002")->size(), 1u);
}

TEST(DecoderConstruction, ModelYearCyclesHoldThirtyKeysAndViewsStartEmpty) {
    Decoder d;
    // Each cycle maps one character to a year, 30 keys each. The letters I, O, Q, U, Z, the digit
    // 0 and lowercase letters are not keys.
    EXPECT_EQ(d.ModelYears1980To2009.size(), 30u);
    EXPECT_EQ(d.ModelYears2010To2039.size(), 30u);
    EXPECT_EQ(*d.ModelYears1980To2009.find("A"), "1980");
    EXPECT_EQ(*d.ModelYears2010To2039.find("9"), "2039");
    for (const char* missing : {"U", "Z", "0", "I", "O", "Q", "a"}) {
        EXPECT_FALSE(d.ModelYears1980To2009.contains(missing)) << missing;
        EXPECT_FALSE(d.ModelYears2010To2039.contains(missing)) << missing;
    }
    // No view is loaded at construction, and no pack bytes are attached.
    EXPECT_FALSE(d.BmwRanges.Loaded);
    EXPECT_FALSE(d.BmwRanges.TypeCodeFound);
    EXPECT_FALSE(d.VpicPatterns.Loaded);
    EXPECT_FALSE(d.BmwEquipment.Loaded);
    EXPECT_FALSE(d.WmiRegistry.Loaded);
    EXPECT_EQ(d.WmiRegistry.WmiCount, 0u);
    EXPECT_EQ(d.VpicPatterns.PackBytes, nullptr);
}

}  // namespace
