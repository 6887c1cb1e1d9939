/*
 * Checks two text tables of a shared Decoder, the series names and the glossary. It compares
 * chosen values byte for byte and checks that near-miss keys are absent. A function-local static
 * Decoder is built once and read by every test. valueOf maps an absent key to a marker, so a
 * mismatch prints it. One test ties three motorcycle series names to the catalogue type-code rows
 * that carry those series, and another checks that each listed face-lift key has its base key.
 */
#include <gtest/gtest.h>

#include <string>

#include "tables/decoder.h"

namespace {

const Decoder& decoder() {
    static const Decoder d;
    return d;
}

// Returns a copy of the value, or the marker when find gives null, so callers compare against
// plain strings.
std::string valueOf(const StringMap& table, const std::string& key) {
    const std::string* v = table.find(key);
    return v ? *v : std::string("<missing>");
}

// Shared by the series and glossary tests: Key is the exact lookup key and Value the whole
// expected text, compared with no trimming.
struct NameCase {
    const char* Key;
    const char* Value;
};

// The cases keep odd spacing, case and punctuation exactly as stored, so any normalisation applied
// when the table is built would fail them.
TEST(BmwSeriesNames, CatalogueNamesComeBackByteForByte) {
    const NameCase cases[] = {
        {"114", "1502-2002tii"},                               // first row
        {"2471", "R 65 GS, R 80 G/S, R 80 ST (80-92)"},
        {"2472", "R 65, R 65 RT, R 80, R 80 RT (85-95)"},
        {"2473", "R 80 R, R 100 R, Mystik (91-95)"},
        {"2474", "R 100, /7, /T, CS, RS, RT, S (76-84)"},
        {"2476", "R50/5-R90S 69-76"},
        {"2477", "R 60, R 75 , R 80, /7, RT (76-85)"},              // blank before the second comma
        {"2478", "R 100 RS, R 100 RT (87-95)"},
        {"248", "R45-R65LS..78-85"},                               // two full stops
        {"259E", "259 (R 850 GS, R 1100 GS)"},
        {"259O", "A10B08 (87-97)"},
        {"259R", "259R (R 850 R, R 1100 R)"},
        {"259S", "259 (R 1100 S, R 1100 RS)"},
        {"259T", "259 (R 850 RT, R 1100 RT)"},
        {"47E1", "R 80 GS, R 100 GS, PD (87-90)"},
        {"47E2", "R 80 GS, R 100 GS, PD (90-95)"},
        {"47E3", "R 80 GS Basic (96)"},
        {"59C1", "259C (R 850 C, R 1200 C)"},
        {"59C2", "259C (R 1200 C Montauk)"},
        {"59C3", "259C (R 1200 C Independent)"},
        {"89V1", "K589 (K1, K 100 RS)"},
        {"89V2", "K589 (K 1100 RS, K 1100 LT)"},
        {"89V3", "K589 (K 1200 RS, K 1200 LT)"},
        {"C1N", "C1"},                                             // N without a face-lift
        {"CMSP", "BMW Classic Motorsport"},
        {"E3", "2500-3.3Li"},
        {"E30", "3' E30"},                                         // not E3
        {"E9", "2.5CS-3.0CSL"},
        {"E46", "3' E46"},
        {"E60", "5' E60"},
        {"E60N", "5' E60 LCI"},                                    // face-lift
        {"F06N", "6' F06 Gran Coupe LCI"},
        {"ISE", "Isetta"},
        {"K255", "K25 (R 1200 GS Adventure)"},
        {"K25H", "K25 (HP)"},
        {"K80", "K80 (f 750 GS)"},                                 // lower-case f
        {"K81", "K81 (f 850 GS)"},
        {"MOSP", "MS BMW Motorsport"},
        {"NK", "1500-2000CS"},
        {"R131", "R13 (G 650 GS)"},
        {"R134", "R13 (G 650 GS Sert?o)"},                         // literal question mark
        {"R21A", "R21 (R 1150 GS Adventure)"},
        {"RR1N", "Phantom RR1 Series II"},
        {"RR2", "Phantom Drophead"},
        {"RR3", "Phantom Coupe"},
        {"RR3N", "Phantom Coupe Series II"},
        {"VET", "Veteranen"},
        {"Z1", "Z1 Roadster"},
        {"V8", "V8"},                                              // value equal to its key
        {"T24", "R 24         -50"},                               // nine blanks, 16 characters
        {"T51", "R 51         -54"},
    };
    for (const NameCase& c : cases) EXPECT_EQ(valueOf(decoder().BmwSeriesNames, c.Key), c.Value) << c.Key;
    // Counts the characters of the "T24" value, so the run of inner blanks is checked even where a
    // failure printout makes blanks hard to count.
    EXPECT_EQ(valueOf(decoder().BmwSeriesNames, "T24").size(), 16u);
    // These misses show that lookup is case-sensitive, untrimmed and not prefix-based, and that an
    // empty key finds nothing.
    for (const char* miss : {"e46", "E46 ", "E460", ""}) EXPECT_FALSE(decoder().BmwSeriesNames.contains(miss)) << miss;
}

// The motorcycle series that only the catalogue rows name: each name holds
// the model designation of that series' shipped row (its trailing model-year
// digits left off, as in "E169 (F 650, F 650 ST)" for "F 650 97").
TEST(BmwSeriesNames, MotorcycleSeriesNamedFromTheCatalogueRows) {
    const struct {
        const char* Series;
        const char* Name;
        const char* TypeCode;
    } cases[] = {
        {"K15", "K15 (G 650 Xcountry)", "0141"},
        {"K18", "K18 (C 600 Sport)", "0131"},
        {"K73", "K73 (F 800 R)", "0B74"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(valueOf(decoder().BmwSeriesNames, c.Series), c.Name) << c.Series;
        // Looks from the catalogue side: the type-code row must carry this series in SeriesCode.
        const TypeCodeInfo* row = decoder().BmwEtkTypeCodes.find(c.TypeCode);
        ASSERT_NE(row, nullptr) << c.TypeCode;
        EXPECT_STREQ(row->SeriesCode, c.Series) << c.TypeCode;
        const std::string name = c.Name;
        // Takes the text between the parentheses. The start is just after '(', and the length size
        // - pos - 2 drops both '(' and the closing ')'. For "K73 (F 800 R)", '(' sits at 4, so
        // substr(5, 13 - 4 - 2 = 7) gives "F 800 R".
        const std::string model = name.substr(name.find('(') + 1, name.size() - name.find('(') - 2);
        // rfind with position 0 can only match at the start, so this is a starts-with test. The
        // added blank keeps a model from matching a longer designation that merely begins with it.
        EXPECT_EQ(std::string(row->ModelName).rfind(model + " ", 0), 0u) << row->ModelName;
    }
}

// Dropping the last character turns each face-lift key into its base, for example "RR1N" into
// "RR1", and that base must also be a key.
TEST(BmwSeriesNames, EveryFaceLiftCodeHasItsBaseCode) {
    // A key ending in N after its digits names the face-lift of the key without it.
    for (const char* key : {"E60N", "E90N", "F30N", "F54N", "I12N", "R55N", "RR1N", "RR2N", "RR3N", "G11N"}) {
        // ASSERT ends the test at the first absent face-lift key, before its base is looked up.
        ASSERT_TRUE(decoder().BmwSeriesNames.contains(key)) << key;
        std::string base(key);
        base.pop_back();
        EXPECT_TRUE(decoder().BmwSeriesNames.contains(base)) << key;
    }
}

// Keys differing in one character map on their own: KAFAS and KaFAS, or SAF and SAF., have
// different meanings, while GHAS and gHAS share one. So lookup must neither fold case nor strip
// punctuation.
TEST(BmwGlossary, CatalogueMeaningsComeBackByteForByte) {
    const NameCase cases[] = {
        {"AB", "Air bag"},                                   // first row
        {"AT", "Exchange part (Exch.)"},
        {"HAG", "Rear-axle-drive"},
        {"BLK", "brake air channel"},                        // lower-case meaning
        {"CCF", "Anschluss Sonderzubehoer vorn"},           // German meaning
        {"EU2", "European exhaust emission standard 2"},
        {"FAKRA", "Techn.Stand'nCommittee,motor vehicles"},
        {"GHAS", "Differential lock"},
        {"gHAS", "Differential lock"},                       // differs only in case
        {"KAFAS", "Driver-assistance system"},
        {"KaFAS", "Assistance system"},
        {"SAF", "Final-drive gear oil"},
        {"SAF.", "Driving-dynamics control"},
        {"RDC", "Tyre pressure control (RDC)"},
        {"RDCi", "Monitoring of pressure and temperature"},
        {"IHRF", "IHR  with microfilter"},                   // two blanks
        {"FG", "function group"},
        {"FG ->", "Vehicle identification number"},          // blank and arrow in the key
        {"JCW", "JCW"},
        {"NoS", "Part not centrally stocked."},
        {"ABS", "Anti block system"},                        // same meaning as I-ABS
        {"I-ABS", "Anti block system"},
        {"ZFE", "Control unit"},                             // shared meanings
        {"MQS", "Plug contact system"},
        {"TLC", "Driver-assistance system"},
        {"TFL", "Vehicle lights"},
        {"eMode", "Sustainable Driving Experience"},
    };
    for (const NameCase& c : cases) EXPECT_EQ(valueOf(decoder().BmwGlossary, c.Key), c.Value) << c.Key;
    // Lower case and a trailing blank find nothing, and neither do the other keys the glossary
    // does not hold.
    for (const char* miss : {"dsc", "DSC ", "EPROMS", "A", ""}) EXPECT_FALSE(decoder().BmwGlossary.contains(miss)) << miss;
}

}  // namespace
