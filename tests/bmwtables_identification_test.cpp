/*
 * Checks the identification tables of one shared Decoder: the group WMI descriptions, the first
 * year each WMI was in use, the letter string of each two-digit werk, and the one-letter vPIC
 * plant names. Each test reads the tables through a lazily built function-local static Decoder, so
 * all tests see the same instance and none changes it. Lookups use the tables' find and contains
 * with exact string keys. valueOf turns an absent key into a visible marker. werkName joins two
 * tables by walking a werk's letters in order and returning the first plant name found.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "tables/decoder.h"

namespace {

// Built on the first call; a function-local static is initialized once even under concurrent first
// calls, and every test in this file then shares it.
const Decoder& decoder() {
    static const Decoder d;
    return d;
}

// Returns a marker rather than an empty string for an absent key, so a missing row is told apart
// from a row whose value is empty.
std::string valueOf(const StringMap& table, const char* key) {
    const std::string* v = table.find(key);
    return v ? *v : std::string("<missing>");
}

// The werk name: the first of the werk's letters, in priority order, that has
// a vPIC plant.
std::string werkName(const Decoder& d, const char* werk) {
    // A werk absent from the letter table has no name; this is the path the "12" case below takes.
    const std::string* letters = d.BmwWerkPlantLetters.find(werk);
    if (!letters) return "";
    // String order is the priority order. For werk "89" with letters "2T", "2" has no plant row,
    // so the name comes from "T".
    for (char c : *letters) {
        // Each letter becomes a one-character string key, because the plant table is keyed by
        // strings, not chars.
        const std::string* name = d.BmwVpicPlants.find(std::string(1, c));
        if (name) return *name;
    }
    return "";
}

// Pins the size of each table, so an added or dropped row fails here even when every sampled key
// below still matches.
TEST(BmwIdentificationTables, HoldEveryListedRow) {
    const Decoder& d = decoder();
    EXPECT_EQ(d.BmwGroupWmis.size(), 16u);
    EXPECT_EQ(d.BmwWmiInUseSince.size(), 9u);
    EXPECT_EQ(d.BmwWerkPlantLetters.size(), 19u);
    EXPECT_EQ(d.BmwVpicPlants.size(), 17u);
}

// Lookup is by exact key. The misses below show that no case folding, trimming or prefix matching
// is applied.
TEST(BmwIdentificationTables, GroupWmiDescriptionsByExactKey) {
    const struct {
        const char* Wmi;
        const char* Description;
    } cases[] = {
        {"WBA", "BMW AG (Germany) - passenger car"},                    // first row
        {"WB5", "BMW i (Germany) - electric (newer i range)"},          // digit in the WMI
        {"5YM", "BMW M (USA), Spartanburg SC - X M model"},             // no era row
        {"WMZ", "MINI (BMW Group), VDL Nedcar (Netherlands)"},
        {"SCA", "Rolls-Royce Motor Cars (BMW Group), Goodwood (UK)"},
        {"WB4", "BMW Motorrad (Germany) - motorcycle"},                 // last row
    };
    for (const auto& c : cases) EXPECT_EQ(valueOf(decoder().BmwGroupWmis, c.Wmi), c.Description) << c.Wmi;
    // Not BMW: a neighbour of a key, lower case, trailing blank, too short, empty.
    for (const char* miss : {"WBB", "wba", "WBA ", "WB", ""}) EXPECT_FALSE(decoder().BmwGroupWmis.contains(miss)) << miss;
}

// The first loop also demands that each WMI with an era year is a group WMI. The two lists
// together name 9 + 7 = 16 WMIs, the size of the group table.
TEST(BmwIdentificationTables, WmiEraYearsAndWmisWithoutEra) {
    const struct {
        const char* Wmi;
        int32_t Year;
    } cases[] = {{"WBX", 2009}, {"WBY", 2013}, {"WB5", 2021}, {"3MW", 2019}, {"5UX", 1999},
                 {"4US", 1994}, {"LBV", 2003}, {"WMW", 2001}, {"WMZ", 2014}};
    for (const auto& c : cases) {
        const int32_t* year = decoder().BmwWmiInUseSince.find(c.Wmi);
        // ASSERT ends this test before the dereference on the next line when the key is absent.
        ASSERT_NE(year, nullptr) << c.Wmi;
        EXPECT_EQ(*year, c.Year) << c.Wmi;
        EXPECT_TRUE(decoder().BmwGroupWmis.contains(c.Wmi)) << c.Wmi;
    }
    for (const char* none : {"WBA", "WBS", "5YM", "SCA", "WB1", "WB3", "WB4"})
        EXPECT_FALSE(decoder().BmwWmiInUseSince.contains(none)) << none;
}

// The list holds the 16 WMIs named in the other tests, matching the group table's size. None of
// them may also be a key of FordWmis.
TEST(BmwIdentificationTables, GroupWmisAreNoFordWmis) {
    for (const char* wmi : {"WBA", "WBS", "WBY", "WB5", "WBX", "4US", "5UX", "5YM", "3MW", "LBV", "WMW", "WMZ", "SCA",
                            "WB1", "WB3", "WB4"})
        EXPECT_FALSE(decoder().FordWmis.contains(wmi)) << wmi;
}

// Each expected name is what werkName yields for that werk, so a change to either table's keys or
// to a werk's letter order shows up here.
TEST(BmwIdentificationTables, WerkNameComesFromFirstLetterWithVpicPlant) {
    const struct {
        const char* Werk;
        const char* Name;  // "" when none of the werk's letters has a vPIC plant
    } cases[] = {
        {"11", "MUNICH, GERMANY"},                                          // first letter F
        {"24", "DINGOLFING, GERMANY"},                                      // C
        {"31", "MANAUS, BRAZIL"},                                           // fifth letter 4
        {"50", "LEIPZIG, GERMANY"},
        {"58", "BORN, NETHERLANDS"},
        {"59", "GRAZ, STYRIA, AUSTRIA"},
        {"61", "REGENSBURG, GERMANY"},
        {"75", "GREER, SOUTH CAROLINA, UNITED STATES (USA)"},
        {"78", "MUNICH | REGENSBURG | SAN LUIS POTOSI, GERMANY | MEXICO"},
        {"89", "OXFORD, UNITED KINGDOM (UK)"},                              // second letter T
        {"92", "PRETORIA | ROSSLYN, SOUTH AFRICA"},
        {"93", "OXFORD, UNITED KINGDOM (UK)"},
        {"30", ""}, {"39", ""}, {"44", ""}, {"71", ""}, {"72", ""}, {"79", ""}, {"83", ""},
        {"12", ""},                                                         // not a werk at all
    };
    for (const auto& c : cases) EXPECT_EQ(werkName(decoder(), c.Werk), c.Name) << c.Werk;
}

// Pins two letter strings outright. It then checks that every werk's letters are distinct and
// drawn from the VIN alphabet, which leaves out I, O and Q.
TEST(BmwIdentificationTables, WerkLettersKeepPriorityOrderAndAreVinCharacters) {
    EXPECT_EQ(valueOf(decoder().BmwWerkPlantLetters, "11"), "FAK0182937456SHGCDYEBR");
    EXPECT_EQ(valueOf(decoder().BmwWerkPlantLetters, "89"), "2T");
    const std::string vinChars = "0123456789ABCDEFGHJKLMNPRSTUVWXYZ";
    // These 19 werks all resolve, and 19 is the letter table's size, so this loop covers every key
    // it holds.
    for (const char* werk : {"11", "24", "30", "31", "39", "44", "50", "58", "59", "61", "71", "72", "75", "78", "79",
                             "83", "89", "92", "93"}) {
        const std::string* letters = decoder().BmwWerkPlantLetters.find(werk);
        ASSERT_NE(letters, nullptr) << werk;
        std::set<char> seen;
        for (char c : *letters) {
            EXPECT_NE(vinChars.find(c), std::string::npos) << werk;
            // set::insert returns false in .second for a character already seen, so a letter
            // repeated within one werk's string fails.
            EXPECT_TRUE(seen.insert(c).second) << werk << " repeats " << c;
        }
    }
}

// Plant keys are single characters. The two-character "AB" and the lower-case "a" show that
// neither prefix matching nor case folding applies.
TEST(BmwIdentificationTables, VpicPlantsByOneLetter) {
    EXPECT_EQ(valueOf(decoder().BmwVpicPlants, "8"), "MUNICH | REGENSBURG | SAN LUIS POTOSI, GERMANY | MEXICO");
    EXPECT_EQ(valueOf(decoder().BmwVpicPlants, "L"), "GREER | SPARTANBURG, SOUTH CAROLINA, UNITED STATES (USA)");
    EXPECT_EQ(valueOf(decoder().BmwVpicPlants, "W"), "GRAZ, STYRIA, AUSTRIA");
    // Catalogue plant letters that vPIC does not name, and a lower-case letter.
    for (const char* none : {"0", "1", "2", "6", "H", "J", "K", "M", "P", "R", "S", "U", "V", "X", "Y", "Z", "a", "AB"})
        EXPECT_FALSE(decoder().BmwVpicPlants.contains(none)) << none;
}

}  // namespace
