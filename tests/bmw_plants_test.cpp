// Werk names, the known-plants text of a plant list, and the plant step.
#include <gtest/gtest.h>

#include <string>

#include "bmw_fixture_tables.h"
#include "tables/decoder.h"

namespace {

// Builds a 17-character VIN: the WMI, the four-character type code, two zeros, the year letter,
// then the plant letter as the eleventh character, and a six-digit serial.
std::string vinOf(const std::string& typeCode, char plant, const std::string& wmi = "WBA", char year = 'E') {
    return wmi + typeCode + "0" + "0" + year + plant + "123456";
}

// A fresh Decoder per test keeps records inserted by one test out of the others.
class BmwPlantStep : public ::testing::Test {
protected:
    Decoder d;
};

struct WerkCase {
    const char* Werk;
    const char* Name;
    const char* Why;
};

// Each werk is named through one of its plant letters, as each note says. Werks whose letters have
// no name, a werk without a row and the empty werk all give an empty name.
const WerkCase WerkCases[] = {
    {"11", "MUNICH, GERMANY", "first letter F"},
    {"24", "DINGOLFING, GERMANY", "first letter C"},
    {"31", "MANAUS, BRAZIL", "fifth letter 4; Z, 6, 0, R unnamed"},
    {"50", "LEIPZIG, GERMANY", "letter 7"},
    {"58", "BORN, NETHERLANDS", "letter 3"},
    {"59", "GRAZ, STYRIA, AUSTRIA", "letter W"},
    {"61", "REGENSBURG, GERMANY", "letter 5"},
    {"75", "GREER, SOUTH CAROLINA, UNITED STATES (USA)", "letter 9"},
    {"78", "MUNICH | REGENSBURG | SAN LUIS POTOSI, GERMANY | MEXICO", "letter 8"},
    {"89", "OXFORD, UNITED KINGDOM (UK)", "second letter T; 2 unnamed"},
    {"92", "PRETORIA | ROSSLYN, SOUTH AFRICA", "letter N"},
    {"93", "OXFORD, UNITED KINGDOM (UK)", "letter T"},
    {"30", "", "no letter named"},
    {"39", "", "no letter named"},
    {"44", "", "no letter named"},
    {"71", "", "no letter named"},
    {"72", "", "no letter named"},
    {"79", "", "no letter named"},
    {"83", "", "no letter named"},
    {"99", "", "werk without a row"},
    {"", "", "empty werk"},
};

TEST_F(BmwPlantStep, WerkIsNamedThroughItsFirstNamedLetter) {
    for (const WerkCase& c : WerkCases) EXPECT_EQ(d.findWerkName(c.Werk), c.Name) << c.Werk << ": " << c.Why;
}

struct KnownPlantsCase {
    const char* List;
    const char* Text;
    const char* Why;
};

// Items are "letter=werk" separated by ';', and an item counts only with exactly one character
// before '='. Werks appear once each, in order of first appearance. A name gives "NAME (werk N)",
// an unnamed werk lists its distinct letters, and '?' gives the pre-VIN texts. The "A=" and "A=99"
// cases show a werk without a name of its own taking the name of letter A.
const KnownPlantsCase KnownPlantsCases[] = {
    {"0=11;2=11;A=11", "MUNICH, GERMANY (werk 11)", "one werk, three letters"},
    {"B=24;C=24", "DINGOLFING, GERMANY (werk 24)", "name from the werk's priority letter C, not B"},
    {"0=11;0=24;1=11;2=11;3=11;3=24;7=11;A=11;E=61",
     "MUNICH, GERMANY (werk 11), DINGOLFING, GERMANY (werk 24), REGENSBURG, GERMANY (werk 61)",
     "three werks in order of first appearance"},
    {"0=31;Z=30;Z=31", "MANAUS, BRAZIL (werk 31), plant char 'Z' (werk 30)", "unnamed werk with one letter"},
    {"B=24;S=71", "DINGOLFING, GERMANY (werk 24), plant char 'S' (werk 71)", "named and unnamed"},
    {"M=71;M=72", "plant char 'M' (werk 71), plant char 'M' (werk 72)", "one letter under two werks"},
    {"2=89;T=89", "OXFORD, UNITED KINGDOM (UK) (werk 89)", "werk 89 named through T"},
    {"A=", "MUNICH, GERMANY (werk )", "empty werk named through its own letter"},
    {"A=99;K=99", "MUNICH, GERMANY (werk 99)", "werk without a row named through letter A"},
    {"Y=30;Z=30", "plant chars Y/Z (werk 30)", "two letters of an unnamed werk"},
    {"Y=30;Y=30", "plant char 'Y' (werk 30)", "repeated item counts once"},
    {"?=30", "werk 30 (pre-VIN)", "pre-VIN letter"},
    {"?=?", "werk unknown (pre-VIN)", "pre-VIN letter and werk"},
    {"?=11", "MUNICH, GERMANY (werk 11)", "a name wins over the pre-VIN text"},
    {";;AB=11;=11;A11;A=11;", "MUNICH, GERMANY (werk 11)", "only A=11 counts"},
    {"AB=11;=11;A11", "", "no item counts"},
    {"", "", "empty list"},
    {"A=11;", "MUNICH, GERMANY (werk 11)", "trailing separator adds nothing"},
};

TEST_F(BmwPlantStep, PlantListBecomesKnownPlantsText) {
    for (const KnownPlantsCase& c : KnownPlantsCases) {
        EXPECT_EQ(d.describeKnownPlants(c.List), c.Text) << c.List << ": " << c.Why;
    }
}

// Selects which type-code table, if any, receives the test record.
enum class Source { Etk, Vpic, Euro, None };

struct PlantCase {
    char Letter;
    Source From;
    const char* Plants;
    const char* PlantDesc;
    const char* Why;
};

// For letters A and E the vPIC text is used whatever record exists. Otherwise an ETK record
// resolves the letter only through an item of exactly that letter, first item first, and reports a
// letter it cannot resolve. vPIC and Euro-supplement records give their plant text marked as
// type-code vPIC data, and without any plant text the fallback text remains.
const PlantCase PlantCases[] = {
    {'A', Source::Etk, "B=24;C=24", "MUNICH, GERMANY", "vPIC letter, even when not in the list"},
    {'A', Source::None, "", "MUNICH, GERMANY", "vPIC letter without a record"},
    {'E', Source::Etk, "E=61", "REGENSBURG, BAVARIA, GERMANY", "vPIC text alone, no werk"},
    {'Z', Source::Etk, "Z=31", "MANAUS, BRAZIL (werk 31) [ETK, shared-werk name]", "werk named through letter 4"},
    {'0', Source::Etk, "0=75", "GREER, SOUTH CAROLINA, UNITED STATES (USA) (werk 75) [ETK, shared-werk name]",
     "werk named through letter 9"},
    {'0', Source::Etk, "0=11;0=24;1=11;2=11;3=11;3=24;7=11;A=11;E=61",
     "MUNICH, GERMANY (werk 11) [ETK, shared-werk name]", "letter under two werks takes the first"},
    {'0', Source::Etk, "0=11;0=24", "MUNICH, GERMANY (werk 11) [ETK, shared-werk name]", "first item wins"},
    {'M', Source::Etk, "M=72", "plant 'M' (werk 72) [ETK]", "werk without a name"},
    {'K', Source::Etk, "B=24;C=24", "plant 'K' (not among this code's ETK plants - verify VIN)", "letter not listed"},
    {'K', Source::Etk, "B=24;K=", "plant 'K' (not among this code's ETK plants - verify VIN)", "empty werk"},
    {'K', Source::Etk, "A=99;K=99", "plant 'K' (werk 99) [ETK]", "werk without a row; other letters not tried"},
    {'K', Source::Etk, "BK=24", "plant 'K' (not among this code's ETK plants - verify VIN)",
     "occurrence inside an item does not count"},
    {'k', Source::Etk, "K=24", "plant 'k' (not among this code's ETK plants - verify VIN)", "letter used as written"},
    {'K', Source::Etk, "", "Plant code not in vPIC plant patterns (BMW)", "ETK record without plants"},
    {'K', Source::Vpic, "DINGOLFING, GERMANY", "DINGOLFING, GERMANY (per type-code vPIC data)", "vPIC record plant"},
    {'K', Source::Vpic, "", "Plant code not in vPIC plant patterns (BMW)", "vPIC record without plant"},
    {'K', Source::Euro, "", "Plant code not in vPIC plant patterns (BMW)", "Euro-supplement record"},
    {'K', Source::Euro, "MUNICH, GERMANY", "MUNICH, GERMANY (per type-code vPIC data)", "non-ETK record with a plant"},
    {'K', Source::None, "", "Plant code not in vPIC plant patterns (BMW)", "no record"},
};

// Each case needs its own type code because one Decoder lives through the whole loop. n=0 gives
// "ZZA0" and n=13 gives "ZZB3", so every case gets a different code.
TEST_F(BmwPlantStep, PlantLetterIsDescribedFromVpicOrTheWerkList) {
    int n = 0;
    for (const PlantCase& c : PlantCases) {
        // A fresh type code per case, outside every catalogue range.
        const std::string typeCode = "ZZ" + std::string(1, static_cast<char>('A' + n / 10)) + std::to_string(n % 10);
        ++n;
        // Only ETK records go through etkRecord, which fills the non-plant fields; records for the
        // other sources have those text fields empty.
        const TypeCodeInfo info = c.From == Source::Etk ? etkRecord("Test", 1983, 1991, c.Plants)
                                                        : plainRecord("Test", 1983, 1991, c.Plants);
        if (c.From == Source::Etk) d.BmwEtkTypeCodes.insertFirst(typeCode.c_str(), info);
        if (c.From == Source::Vpic) d.BmwVpicTypeCodes.insertFirst(typeCode.c_str(), info);
        if (c.From == Source::Euro) d.BmwEuroSupplementTypeCodes.insertFirst(typeCode.c_str(), info);
        const DecodeResult r = d.decodeBmw(vinOf(typeCode, c.Letter), 0);
        // Plant is the VIN's eleventh character as written, lower case included.
        EXPECT_EQ(r.Plant, std::string(1, c.Letter)) << c.Why;
        EXPECT_EQ(r.Plant_Desc, c.PlantDesc) << c.Why;
    }
}

// EtkPlants carries the known-plants text of the ETK record's list, and an empty list leaves it
// empty.
TEST_F(BmwPlantStep, EtkPlantListFillsKnownPlants) {
    d.BmwEtkTypeCodes.insertFirst("ZZY1", etkRecord("Test", 1983, 1991, "E=61"));
    d.BmwEtkTypeCodes.insertFirst("ZZY2", etkRecord("Test", 0, 0, ""));
    EXPECT_EQ(d.decodeBmw(vinOf("ZZY1", 'E'), 0).EtkPlants, "REGENSBURG, GERMANY (werk 61)");
    EXPECT_EQ(d.decodeBmw(vinOf("ZZY2", 'E'), 0).EtkPlants, "");
}

}  // namespace
