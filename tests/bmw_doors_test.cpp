// Doors from the catalogue body style, and the kind words of equipment codes.
#include <gtest/gtest.h>

#include <string>

#include "tables/decoder.h"

namespace {

// Body and Series are passed straight to deriveDoorCount; a null Doors means the call must return
// a null pointer.
struct DoorCase {
    const char* Body;
    const char* Series;
    const char* Doors;  // null: no door count
    const char* Why;
};

// The Why texts name five groups: group 1 gives 5 doors, 2 gives 4, 3 gives 3, 4 gives 2, and
// group 5 (sedans) gives 4 unless the series is exactly CMSP or VET. Body styles match without
// regard to case but must be the whole text, untrimmed, while the series is compared
// case-sensitively.
const DoorCase DoorCases[] = {
    {"Touring (Wagon)", "E46", "5", "group 1, catalogue case"},
    {"TOURING (WAGON)", "E46", "5", "group 1, upper case"},
    {"touring (wagon)", "E46", "5", "group 1, lower case"},
    {"SAV (SUV)", "E70", "5", "group 1"},
    {"SAV", "E70", "5", "group 1, short form"},
    {"SAC", "F26", "5", "group 1"},
    {"Gran Turismo", "F07", "5", "group 1"},
    {"MPV", "F46", "5", "group 1"},
    {"Wagon", "", "5", "group 1"},
    {"Gran Coupe (5-door)", "", "5", "group 1, only the 5-door form"},
    {"tou", "", "5", "group 1 abbreviation"},
    {"KOM", "", "5", "group 1 abbreviation"},
    {"LGB", "", "5", "group 1 abbreviation"},
    {"GT", "", "5", "group 1 abbreviation"},
    {"4-door", "E30", "4", "group 2"},
    {"4-T", "", "4", "group 2 abbreviation"},
    {"Compact", "E36", "3", "group 3"},
    {"COM", "", "3", "group 3 abbreviation"},
    {"Coupe", "E92", "2", "group 4"},
    {"Convertible", "E93", "2", "group 4"},
    {"Roadster", "Z3", "2", "group 4"},
    {"2-door", "E30", "2", "group 4"},
    {"2-door", "VET", "2", "the series only matters for sedans"},
    {"Convertible (4-seat)", "", "2", "group 4"},
    {"cab4", "", "2", "group 4 abbreviation"},
    {"COU", "", "2", "group 4 abbreviation"},
    {"CAB", "", "2", "group 4 abbreviation"},
    {"CBR", "", "2", "group 4 abbreviation"},
    {"VER", "", "2", "group 4 abbreviation"},
    {"REA", "", "2", "group 4 abbreviation"},
    {"RDS", "", "2", "group 4 abbreviation"},
    {"ROA", "", "2", "group 4 abbreviation"},
    {"2-T", "", "2", "group 4 abbreviation"},
    {"Sedan", "E46", "4", "group 5"},
    {"LIM", "", "4", "group 5 abbreviation"},
    {"Lim.", "", "4", "group 5 abbreviation with dot"},
    {"Sedan", "CMSP", nullptr, "group 5, series CMSP"},
    {"Sedan", "VET", nullptr, "group 5, series VET (ST42)"},
    {"Sedan", "vet", "4", "series compared case-sensitively"},
    {"Gran Coupe", "F06", nullptr, "only whole texts match"},
    {"Sedan ", "E46", nullptr, "trailing blank is not trimmed"},
    {"Hatchback", "F54N", nullptr, "no door class"},
    {"HC", "", nullptr, "catalogue abbreviation without doors"},
    {"SH", "", nullptr, "catalogue abbreviation without doors"},
    {"CM", "", nullptr, "catalogue abbreviation without doors"},
    {"SAT", "", nullptr, "catalogue abbreviation without doors"},
    {"MCV", "", nullptr, "catalogue abbreviation without doors"},
    {"PM", "", nullptr, "catalogue abbreviation without doors"},
    {"Ise1", "ISE", nullptr, "catalogue abbreviation without doors"},
    {"Ise2", "ISE", nullptr, "catalogue abbreviation without doors"},
    {"", "E46", nullptr, "empty body style"},
    {"", "", nullptr, "both empty"},
};

TEST(BmwDoorCount, BodyStyleGivesDoorCountOrNone) {
    for (const DoorCase& c : DoorCases) {
        const char* doors = Decoder::deriveDoorCount(c.Body, c.Series);
        // A null expectation is compared by pointer; otherwise ASSERT_NE ends the test at the
        // first null, before EXPECT_STREQ could compare it.
        if (c.Doors == nullptr) {
            EXPECT_EQ(doors, nullptr) << c.Body << " / " << c.Series << ": " << c.Why;
        } else {
            ASSERT_NE(doors, nullptr) << c.Body << " / " << c.Series << ": " << c.Why;
            EXPECT_STREQ(doors, c.Doors) << c.Body << " / " << c.Series << ": " << c.Why;
        }
    }
}

TEST(BmwDoorCount, InputsAreNotChanged) {
    // A mixed-case body and a lower-case series would show any case folding done in place on the
    // caller's strings.
    const std::string body = "Touring (Wagon)";
    const std::string series = "vet";
    Decoder::deriveDoorCount(body, series);
    EXPECT_EQ(body, "Touring (Wagon)");
    EXPECT_EQ(series, "vet");
}

struct KindCase {
    char Kind;
    const char* Word;
    const char* Why;
};

// P, S and L map to words; any other character, lower-case p and a blank included, falls back to
// "class " followed by the character itself.
const KindCase KindCases[] = {
    {'P', "package", "package code"},
    {'S', "SA", "option code"},
    {'L', "country", "country code"},
    {'X', "class X", "fallback"},
    {'Q', "class Q", "fallback"},
    {'p', "class p", "case-sensitive: lower p is not a package"},
    {' ', "class  ", "fallback keeps the character itself"},
};

TEST(BmwCodeKind, KindLetterGivesWord) {
    for (const KindCase& c : KindCases) {
        EXPECT_EQ(Decoder::describeCodeKind(c.Kind), c.Word) << c.Why;
    }
    // "class V" is seven characters, so the fallback neither drops nor adds a character.
    EXPECT_EQ(Decoder::describeCodeKind('V').size(), 7u);
}

}  // namespace
