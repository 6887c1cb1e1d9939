// Catalogue tables: the known rows come back byte for byte, and the shipped
// rows (whatever extract tables/data holds) keep the catalogue's rules.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "tables/decoder.h"
#include "tables/rows/about_bmw_catalogue.h"
#include "tables/rows/about_bmw_fluids.h"
#include "tables/rows/about_bmw_glossary.h"
#include "tables/rows/about_bmw_series_names.h"
#include "tables/rows/rows.h"

namespace {

// One Decoder, built on first use and shared by every test in this file.
const Decoder& decoder() {
    static const Decoder d;
    return d;
}

// A catalogue key with the row expected for it and the reason it was chosen.
struct EtkCase {
    const char* Key;
    TypeCodeInfo Info;
    const char* Why;
};

// STREQ compares the text of the char pointer fields, not their addresses; the key labels each
// failure.
void expectSameInfo(const TypeCodeInfo& got, const TypeCodeInfo& want, const char* key) {
    EXPECT_STREQ(got.ModelName, want.ModelName) << key;
    EXPECT_EQ(got.YearFrom, want.YearFrom) << key;
    EXPECT_EQ(got.YearTo, want.YearTo) << key;
    EXPECT_STREQ(got.Plants, want.Plants) << key;
    EXPECT_STREQ(got.MarketCode, want.MarketCode) << key;
    EXPECT_STREQ(got.SteeringSide, want.SteeringSide) << key;
    EXPECT_STREQ(got.TransmissionKind, want.TransmissionKind) << key;
    EXPECT_STREQ(got.BodyStyle, want.BodyStyle) << key;
    EXPECT_STREQ(got.EngineCode, want.EngineCode) << key;
    EXPECT_STREQ(got.SeriesCode, want.SeriesCode) << key;
}

// The cases cover the first and last rows, each key shape, and rows known only in part.
TEST(BmwEtkTypeCodes, KnownRowsComeBackByteForByte) {
    const EtkCase cases[] = {
        {"0131", {"C 600 Sport (0131, 0132) (K18)", 2011, 2015, "Z=31", "ECE", "", "", "", "", "K18"}, "first row, motorcycle"},
        {"0162", {"F 650 97 (0162) (E169)", 1996, 2003, "X=30;X=31", "ECE", "", "", "", "", "E169"}, "letter under two werks"},
        {"0211", {"R50 (T50)", 0, 0, "", "ECE", "", "", "", "", "T50"}, "no years, no plants"},
        {"1038", {"318i M10 2-door (E30)", 1983, 1991, "0=11;0=24;1=11;2=11;3=11;3=24;7=11;A=11;E=61", "ZA", "RHD",
                  "Manual", "2-door", "M10", "E30"}, "nine plant pairs"},
        {"1271", {"325ix (M20) 2-door (E30)", 1985, 1989, "0=24;3=24;3=61;E=61", "ECE", "LHD", "Manual", "2-door", "M20",
                  "E30"}, "two werks, shared letter"},
        {"2D32", {"218i B38 MPV (F46)", 2014, 2018, "5=61;P=61", "ECE", "RHD", "N", "MPV", "B38", "F46"}, "bare engine"},
        {"32BB", {"One D (B37B) Hatchback (F54N)", 2018, 2019, "T=89", "ECE", "RHD", "N", "Hatchback", "B37B", "F54N"},
         "digit, digit, letter, letter"},
        {"4331", {"2500 (M30) Sedan (E3)", 0, 0, "", "USA", "LHD", "Automatic", "Sedan", "M30", "E3"}, "car without years"},
        {"CH31", {"Z3 2.8 (M52) Roadster", 1998, 2000, "L=75", "ECE", "LHD", "N", "Roadster", "M52", "Z3"},
         "name ends with the body"},
        {"ST42", {"326 (6-Zyl) Sedan (VET)", 0, 0, "", "ECE", "LHD", "Manual", "Sedan", "6-Zyl", "VET"}, "-Zyl engine"},
        {"TV83", {"Cullinan Black Badge (N74L) SAV (SUV) (RR31)", 2018, 2019, "U=79", "USA", "LHD", "Automatic",
                  "SAV (SUV)", "N74L", "RR31"}, "longest body style in a name"},
        {"ZW82", {"X5 M50dX (N57X) SAV (SUV) (E70N)", 2011, 2013, "L=75", "ECE", "RHD", "Automatic", "SAV (SUV)", "N57X",
                  "E70N"}, "last row"},
        // Rows known in part: what is not known reads as empty.
        {"AE03", {"M8 (S63M) Coupe (F92)", 2017, 2019, "", "", "", "", "Coupe", "S63M", "F92"}, "shadows the vPIC row"},
        {"KD51", {"320i N46N Coupe (E92N)", 2009, 2013, "", "", "", "", "Coupe", "N46N", "E92N"},
         "shadows the Euro-supplement row"},
        {"0136", {"G 650 GS Sert?o (0136, 0146) (R134)", 0, 0, "", "", "", "", "", "", "R134"}, "question mark in name"},
    };
    // ASSERT stops at a missing key, since the next line dereferences info.
    for (const EtkCase& c : cases) {
        const TypeCodeInfo* info = decoder().BmwEtkTypeCodes.find(c.Key);
        ASSERT_NE(info, nullptr) << c.Key << " (" << c.Why << ")";
        expectSameInfo(*info, c.Info, c.Key);
    }
}

TEST(BmwEtkTypeCodes, LookupIsExactByteForByte) {
    // "13AG" is a vPIC code only; "1009" has fluid rows but no catalogue row.
    for (const char* miss : {"13AG", "1009", "zw82", "Zw82", "013", "01311", "0131 ", ""})
        EXPECT_FALSE(decoder().BmwEtkTypeCodes.contains(miss)) << miss;
}

// Codes whose model text or series code no source gives are left out, so
// their VINs take the path of any code the catalogue lacks.
TEST(BmwEtkTypeCodes, CodesWithoutAKnownModelTextAreNotShipped) {
    // Each key must miss even where other data exists for it: 1001 and 3A51 still have fluid rows,
    // checked below.
    for (const char* key : {"0172", "0401", "1001", "3A51", "9020", "AL11", "ST03", "ST48"})
        EXPECT_FALSE(decoder().BmwEtkTypeCodes.contains(key)) << key;
}

// Checked on the compiled rows directly; the count check keeps the loop from passing without
// looking at any row.
TEST(BmwEtkTypeCodes, EveryShippedRowHasAModelTextAndASeriesCode) {
    ASSERT_GT(BmwEtkTypeCodesRows.Count, 0u);
    for (size_t i = 0; i < BmwEtkTypeCodesRows.Count; ++i) {
        const TypeCodeRow& row = BmwEtkTypeCodesRows.Rows[i];
        EXPECT_STRNE(row.Info.ModelName, "") << row.Key;
        EXPECT_STRNE(row.Info.SeriesCode, "") << row.Key;
    }
}

// Window keys are a catalogue code followed by one plant letter. Each window lies within the
// code's years, as 1038's windows lie within 1983..1991.
TEST(BmwCodePlantWindows, KnownWindowsAndMisses) {
    const struct {
        const char* Key;
        int32_t From;
        int32_t To;
    } cases[] = {
        {"0131Z", 2011, 2015},  // first row
        {"10380", 1985, 1987}, {"10381", 1983, 1988}, {"10382", 1985, 1988}, {"10383", 1985, 1989},
        {"10387", 1985, 1985}, {"1038A", 1989, 1991}, {"1038E", 1991, 1991},
        {"ZW82L", 2011, 2013},  // last row
    };
    for (const auto& c : cases) {
        const YearWindow* w = decoder().BmwCodePlantWindows.find(c.Key);
        ASSERT_NE(w, nullptr) << c.Key;
        EXPECT_EQ(w->YearFrom, c.From) << c.Key;
        EXPECT_EQ(w->YearTo, c.To) << c.Key;
    }
    // A letter the code's list lacks; a code without plants; lower-case
    // letter; the windows of 0401, which is not shipped.
    for (const char* miss : {"0131A", "4331A", "0131z", "0131", "", "04010", "0401Z"})
        EXPECT_FALSE(decoder().BmwCodePlantWindows.contains(miss)) << miss;
}

// Litres are compared exactly; -1.0 stands for a quantity not given.
void expectSameFluid(const FluidRow& got, const FluidRow& want, const std::string& where) {
    EXPECT_EQ(got.FromYearMonth, want.FromYearMonth) << where;
    EXPECT_EQ(got.ToYearMonth, want.ToYearMonth) << where;
    EXPECT_STREQ(got.EngineCode, want.EngineCode) << where;
    EXPECT_STREQ(got.TransmissionKind, want.TransmissionKind) << where;
    EXPECT_STREQ(got.GearboxModel, want.GearboxModel) << where;
    EXPECT_EQ(got.EngineOilLitres, want.EngineOilLitres) << where;
    EXPECT_EQ(got.GearboxLitres, want.GearboxLitres) << where;
    EXPECT_EQ(got.RearAxleLitres, want.RearAxleLitres) << where;
    EXPECT_EQ(got.CoolantNoHeatingLitres, want.CoolantNoHeatingLitres) << where;
    EXPECT_EQ(got.CoolantWithHeatingLitres, want.CoolantWithHeatingLitres) << where;
    EXPECT_EQ(got.BrakeFluidLitres, want.BrakeFluidLitres) << where;
    EXPECT_STREQ(got.ServiceNote, want.ServiceNote) << where;
}

// A key's records must come back in stored order. 1Z21 gives only the gearbox and brake fluid,
// with -1.0 for the rest.
TEST(BmwFluidRows, KnownKeysKeepTheirRecordsInOrder) {
    const char* oil = "Engine oil content: in case of repair plus 0,5 l (oil cooler)";
    const struct {
        const char* Key;
        std::vector<FluidRow> Rows;
    } cases[] = {
        {"1001",
         {{198601, 198808, "S14 B23", "M", "Getrag 265/5", 5.0, 1.6, 1.7, 9.5, 9.5, 1.0, oil},
          {198809, 198907, "S14 B23", "M", "Getrag 265/5", 4.4, 1.6, 1.7, 9.5, 9.5, 1.0, oil},
          {198909, 199008, "S14 B25", "M", "Getrag 265/5", 4.4, 1.6, 1.7, 9.5, 9.5, 1.0, oil}}},
        {"3A51",
         {{201104, 201506, "N20", "M", "GS6-17BG", 5.0, 1.3, 0.8, -1.0, 7.0, 1.0,
           "Final drive (rear axel), manual transmission: lifetime oil filing"},
          {201111, 201810, "N20B20O", "A", "GA8HP-45Z", 5.0, 8.5, 0.8, -1.0, 7.6, 1.0,
           "Final drive (rear axel), Automatic transmission: lifetime oil filing"}}},
        // Only the gearbox and the brake fluid are given.
        {"1Z21",
         {{201309, 202010, "IB1P23M", "A", "GE1B130H", -1.0, 0.5, -1.0, -1.0, -1.0, 1.0,
           "Coolant quantities: low temperature range 4.3l, with special equipment 4U7 / 4U8 4.5l; heating 2.0l"}}},
    };
    for (const auto& c : cases) {
        const std::vector<FluidRow>* rows = decoder().BmwFluidRows.find(c.Key);
        ASSERT_NE(rows, nullptr) << c.Key;
        ASSERT_EQ(rows->size(), c.Rows.size()) << c.Key;
        for (size_t i = 0; i < rows->size(); ++i)
            expectSameFluid((*rows)[i], c.Rows[i], std::string(c.Key) + " record " + std::to_string(i));
    }
    // A catalogue code without fluid data, wrong length, lower case.
    for (const char* miss : {"0131", "100", "1001 ", "3a51", ""})
        EXPECT_FALSE(decoder().BmwFluidRows.contains(miss)) << miss;
}

// ---- Validator over the shipped extract ----

using TsvRow = std::map<std::string, std::string>;

// Reads a tab-separated table from tables/data under the source tree. Empty and '#' lines are
// skipped, the first other line names the columns, and each later line becomes a map from column
// name to field. A missing file fails one check and yields no rows.
std::vector<TsvRow> readTsv(const std::string& file) {
    std::ifstream in(std::string(QV_SOURCE_DIR) + "/tables/data/" + file, std::ios::binary);
    EXPECT_TRUE(in.good()) << file;
    std::vector<TsvRow> rows;
    std::vector<std::string> header;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::vector<std::string> fields;
        size_t start = 0;
        for (;;) {
            size_t tab = line.find('\t', start);
            // substr with npos takes the rest of the line, and two tabs in a row keep an empty
            // field between them.
            fields.push_back(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
            if (tab == std::string::npos) break;
            start = tab + 1;
        }
        if (header.empty()) {
            header = fields;
            continue;
        }
        // A row whose field count differs from the header's is reported but still kept.
        EXPECT_EQ(fields.size(), header.size()) << file << ": " << line;
        TsvRow row;
        // Only as many columns as both the header and the line have are filled.
        for (size_t i = 0; i < header.size() && i < fields.size(); ++i) row[header[i]] = fields[i];
        rows.push_back(row);
    }
    return rows;
}

// The VIN alphabet: digits and capitals without I, O and Q.
const char* kVinChars = "0123456789ABCDEFGHJKLMNPRSTUVWXYZ";

// strchr also finds the string's terminator, so '\0' is ruled out first.
bool isVinChar(char c) { return c != '\0' && std::strchr(kVinChars, c) != nullptr; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isUpper(char c) { return c >= 'A' && c <= 'Z'; }

// Four VIN characters in one of the four catalogue shapes.
bool isEtkKey(const std::string& k) {
    if (k.size() != 4) return false;
    for (char c : k)
        if (!isVinChar(c)) return false;
    // The third character must be a digit or a letter from A to E.
    if (!(isDigit(k[2]) || std::strchr("ABCDE", k[2]))) return false;
    // The fourth character must be a digit or one of the listed letters.
    if (!(isDigit(k[3]) || std::strchr("ABCDEFGKLMPVWX", k[3]))) return false;
    // The four shapes, with examples from the known rows: ZW82 is letter-letter-digit-digit, 2D32
    // digit-letter-digit-digit, 1038 all digits and 32BB digit-digit-letter-letter.
    const bool llDD = isUpper(k[0]) && isUpper(k[1]) && isDigit(k[2]) && isDigit(k[3]);
    const bool dlDD = isDigit(k[0]) && isUpper(k[1]) && isDigit(k[2]) && isDigit(k[3]);
    const bool dddd = isDigit(k[0]) && isDigit(k[1]) && isDigit(k[2]) && isDigit(k[3]);
    const bool ddLL = isDigit(k[0]) && isDigit(k[1]) && isUpper(k[2]) && isUpper(k[3]);
    return llDD || dlDD || dddd || ddLL;
}

// One letter=werk item of a plant list, such as 0=11.
struct Pair {
    char Letter;
    std::string Werk;
};

// Splits a list such as 0=11;0=24;1=11 into pairs, and an empty list gives none. Each item must be
// a VIN character, '=', and two digits. A malformed item of three or more characters is still
// returned, so the checks that follow report it too.
std::vector<Pair> plantPairs(const std::string& plants) {
    std::vector<Pair> out;
    if (plants.empty()) return out;
    size_t start = 0;
    for (;;) {
        size_t semi = plants.find(';', start);
        std::string item = plants.substr(start, semi == std::string::npos ? std::string::npos : semi - start);
        EXPECT_TRUE(item.size() == 4 && isVinChar(item[0]) && item[1] == '=' && isDigit(item[2]) && isDigit(item[3]))
            << "plant item '" << item << "' in " << plants;
        if (item.size() >= 3) out.push_back({item[0], item.substr(2)});
        if (semi == std::string::npos) break;
        start = semi + 1;
    }
    return out;
}

// '?' in the extract marks an unknown field. It reads as empty, as does a missing column, which
// matches the compiled row's empty text.
std::string known(const TsvRow& row, const char* column) {
    auto it = row.find(column);
    return it == row.end() || it->second == "?" ? std::string() : it->second;
}

// True only when the column exists and is not '?'.
bool isKnown(const TsvRow& row, const char* column) {
    auto it = row.find(column);
    return it != row.end() && it->second != "?";
}

// Row i of the extract must be row i of the compiled table, field by field.
TEST(BmwCatalogueExtract, TypeCodeRowsCompileAsWrittenAndKeepTheCatalogueRules) {
    const std::vector<TsvRow> rows = readTsv("bmw_etk_type_codes.tsv");
    ASSERT_EQ(rows.size(), BmwEtkTypeCodesRows.Count);
    // The decoder's map has as many entries as there are rows only when no key repeats.
    ASSERT_EQ(decoder().BmwEtkTypeCodes.size(), rows.size()) << "a key repeats";
    const std::set<std::string> markets = {"ECE", "USA", "THA", "CHN", "RUS", "MYS", "ZA", "IND",
                                           "BRA", "IDN", "EGY", "JAP", "PHL", "MEX", "VNM"};
    // Codes outside the motorcycle keys (those starting with 0) whose vehicle details are also
    // empty.
    const std::set<std::string> noDetail = {"9231", "9251", "9252", "9884", "9X01", "9X02", "9X10"};
    std::string previous;
    for (size_t i = 0; i < rows.size(); ++i) {
        const TsvRow& r = rows[i];
        const TypeCodeRow& compiled = BmwEtkTypeCodesRows.Rows[i];
        const std::string key = r.at("key");
        // Every failure in this iteration names the key.
        SCOPED_TRACE(key);
        EXPECT_EQ(key, compiled.Key);
        EXPECT_TRUE(isEtkKey(key));
        // previous starts empty, which sorts below any key, so the first row passes.
        EXPECT_LT(previous, key) << "keys ascend";
        previous = key;
        // The compiled row is the data row, with unknown fields empty or 0.
        const TypeCodeInfo& info = compiled.Info;
        EXPECT_EQ(known(r, "ModelName"), info.ModelName);
        EXPECT_EQ(known(r, "Plants"), info.Plants);
        EXPECT_EQ(known(r, "MarketCode"), info.MarketCode);
        EXPECT_EQ(known(r, "SteeringSide"), info.SteeringSide);
        EXPECT_EQ(known(r, "TransmissionKind"), info.TransmissionKind);
        EXPECT_EQ(known(r, "BodyStyle"), info.BodyStyle);
        EXPECT_EQ(known(r, "EngineCode"), info.EngineCode);
        EXPECT_EQ(known(r, "SeriesCode"), info.SeriesCode);
        EXPECT_EQ(isKnown(r, "YearFrom"), isKnown(r, "YearTo")) << "both years or neither";
        // atoi reads a known year; an unknown year must compile to 0.
        EXPECT_EQ(isKnown(r, "YearFrom") ? std::atoi(r.at("YearFrom").c_str()) : 0, info.YearFrom);
        EXPECT_EQ(isKnown(r, "YearTo") ? std::atoi(r.at("YearTo").c_str()) : 0, info.YearTo);
        // Years: 0 and 0, or 1970 <= from <= to <= 2020.
        const bool noYears = info.YearFrom == 0 && info.YearTo == 0;
        EXPECT_TRUE(noYears || (1970 <= info.YearFrom && info.YearFrom <= info.YearTo && info.YearTo <= 2020));
        // Years 0 and 0 exactly when the plant list is empty, where both are known.
        if (isKnown(r, "YearFrom") && isKnown(r, "Plants")) { EXPECT_EQ(noYears, std::string(info.Plants).empty()); }
        // Plant pairs ascend, never repeat, and every werk and letter resolves.
        std::vector<Pair> pairs = plantPairs(info.Plants);
        for (size_t p = 0; p < pairs.size(); ++p) {
            // BmwWerkPlantLetters maps a werk to the letters it may use, and the pair's letter
            // must be among them.
            const std::string* letters = decoder().BmwWerkPlantLetters.find(pairs[p].Werk);
            ASSERT_NE(letters, nullptr) << "werk " << pairs[p].Werk;
            EXPECT_NE(letters->find(pairs[p].Letter), std::string::npos) << pairs[p].Letter << "=" << pairs[p].Werk;
            if (p > 0) {
                // The letter and werk are joined, so 0=11;0=24;1=11 compares as 011 < 024 < 111.
                const std::string a = std::string(1, pairs[p - 1].Letter) + pairs[p - 1].Werk;
                const std::string b = std::string(1, pairs[p].Letter) + pairs[p].Werk;
                EXPECT_LT(a, b) << "pairs ascend without repeats";
            }
        }
        // Vehicle details are empty exactly for motorcycle and the seven other codes.
        const bool detailless = key[0] == '0' || noDetail.count(key) > 0;
        for (const char* column : {"SteeringSide", "TransmissionKind", "BodyStyle", "EngineCode"})
            if (isKnown(r, column)) { EXPECT_EQ(known(r, column).empty(), detailless) << column; }
        // The model text and the series code are always known.
        EXPECT_TRUE(isKnown(r, "ModelName"));
        EXPECT_TRUE(isKnown(r, "SeriesCode"));
        const size_t n = known(r, "ModelName").size();
        // Bounds of the shipped model texts: 9 to 44 characters.
        EXPECT_TRUE(n >= 9 && n <= 44) << "model name length";
        // When known, the market code must be one of the fifteen listed.
        if (isKnown(r, "MarketCode")) { EXPECT_EQ(markets.count(info.MarketCode), 1u) << info.MarketCode; }
        // Every series code has a display name, so the report prints a series line.
        EXPECT_TRUE(decoder().BmwSeriesNames.contains(info.SeriesCode)) << "series " << info.SeriesCode;
    }
}

// Keys are five characters: a shipped code and one of its plant letters.
TEST(BmwCatalogueExtract, EveryWindowBelongsToAShippedPlantLetterAndLiesInsideItsYears) {
    const std::vector<TsvRow> rows = readTsv("bmw_code_plant_windows.tsv");
    ASSERT_EQ(rows.size(), BmwCodePlantWindowsRows.Count);
    ASSERT_EQ(decoder().BmwCodePlantWindows.size(), rows.size()) << "a key repeats";
    // The widest span of windows per code, gathered as the rows pass.
    std::map<std::string, std::pair<int32_t, int32_t>> spanPerCode;
    std::string previous;
    for (size_t i = 0; i < rows.size(); ++i) {
        const YearWindowRow& w = BmwCodePlantWindowsRows.Rows[i];
        SCOPED_TRACE(w.Key);
        EXPECT_EQ(rows[i].at("key"), w.Key);
        EXPECT_EQ(std::atoi(rows[i].at("YearFrom").c_str()), w.Window.YearFrom);
        EXPECT_EQ(std::atoi(rows[i].at("YearTo").c_str()), w.Window.YearTo);
        EXPECT_LT(previous, std::string(w.Key));
        previous = w.Key;
        const std::string key = w.Key;
        ASSERT_EQ(key.size(), 5u);
        const TypeCodeInfo* info = decoder().BmwEtkTypeCodes.find(key.substr(0, 4));
        // ASSERT stops here, so the loop below only ever sees codes that are shipped.
        ASSERT_NE(info, nullptr) << "window of a code that is not shipped";
        bool listed = false;
        for (const Pair& p : plantPairs(info->Plants)) listed = listed || p.Letter == key[4];
        EXPECT_TRUE(listed) << "plant letter not in the code's plant list";
        EXPECT_LE(info->YearFrom, w.Window.YearFrom);
        EXPECT_LE(w.Window.YearFrom, w.Window.YearTo);
        EXPECT_LE(w.Window.YearTo, info->YearTo);
        // emplace leaves an existing entry in place and reports it, so a repeated code widens its
        // span instead.
        auto [it, fresh] = spanPerCode.emplace(key.substr(0, 4), std::make_pair(w.Window.YearFrom, w.Window.YearTo));
        if (!fresh) {
            it->second.first = std::min(it->second.first, w.Window.YearFrom);
            it->second.second = std::max(it->second.second, w.Window.YearTo);
        }
    }
    // A code whose every plant letter has a window spans exactly its years.
    for (const auto& [code, span] : spanPerCode) {
        const TypeCodeInfo* info = decoder().BmwEtkTypeCodes.find(code);
        bool all = true;
        for (const Pair& p : plantPairs(info->Plants)) all = all && decoder().BmwCodePlantWindows.contains(code + p.Letter);
        // Codes with any letter lacking a window are skipped, since their windows need not reach
        // the code's years.
        if (!all) continue;
        EXPECT_EQ(span.first, info->YearFrom) << code;
        EXPECT_EQ(span.second, info->YearTo) << code;
    }
}

// -1.0 marks a quantity not given, and any other value must be above 0.
TEST(BmwCatalogueExtract, FluidRecordsAscendWithinKeyAndOnlyMinusOneIsNotGiven) {
    const std::vector<TsvRow> rows = readTsv("bmw_fluid_rows.tsv");
    ASSERT_EQ(rows.size(), BmwFluidRowsRows.Count);
    size_t records = 0;
    std::set<std::string> keys;
    for (size_t i = 0; i < BmwFluidRowsRows.Count; ++i) {
        const FluidRecordRow& row = BmwFluidRowsRows.Rows[i];
        const FluidRow& f = row.Record;
        SCOPED_TRACE(std::string(row.Key) + " record " + std::to_string(i));
        EXPECT_EQ(rows[i].at("key"), row.Key);
        EXPECT_EQ(rows[i].at("EngineCode"), f.EngineCode);
        EXPECT_EQ(rows[i].at("ServiceNote"), f.ServiceNote);
        EXPECT_EQ(std::strlen(row.Key), 4u);
        for (const char* p = row.Key; *p; ++p) EXPECT_TRUE(isVinChar(*p));
        keys.insert(row.Key);
        // Year-months are YYYYMM from 1970 on, with month 01 to 12.
        for (int32_t m : {f.FromYearMonth, f.ToYearMonth}) {
            EXPECT_GE(m, 197001);
            EXPECT_TRUE(m % 100 >= 1 && m % 100 <= 12) << m;
        }
        EXPECT_LE(f.FromYearMonth, f.ToYearMonth);
        EXPECT_TRUE(std::strcmp(f.TransmissionKind, "A") == 0 || std::strcmp(f.TransmissionKind, "M") == 0);
        EXPECT_NE(*f.EngineCode, '\0');
        EXPECT_NE(*f.GearboxModel, '\0');
        for (double c : {f.EngineOilLitres, f.GearboxLitres, f.RearAxleLitres, f.CoolantNoHeatingLitres,
                         f.CoolantWithHeatingLitres, f.BrakeFluidLitres})
            EXPECT_TRUE(c > 0 || c == -1.0) << c;
        EXPECT_GT(f.BrakeFluidLitres, 0) << "brake fluid is always given";
        // Records of one key must sit together and strictly ascend by dates, engine, transmission
        // and gearbox. Where the key changes, keys must ascend, so a key split across two places
        // fails.
        if (i > 0 && std::strcmp(BmwFluidRowsRows.Rows[i - 1].Key, row.Key) == 0) {
            const FluidRow& p = BmwFluidRowsRows.Rows[i - 1].Record;
            const auto order = [](const FluidRow& r) {
                return std::make_tuple(r.FromYearMonth, r.ToYearMonth, std::string(r.EngineCode),
                                       std::string(r.TransmissionKind), std::string(r.GearboxModel));
            };
            EXPECT_LT(order(p), order(f)) << "records of a key strictly ascend";
        } else if (i > 0) {
            EXPECT_LT(std::string(BmwFluidRowsRows.Rows[i - 1].Key), std::string(row.Key)) << "keys ascend";
        }
        ++records;
    }
    // The map has one entry per distinct key, and its record lists together hold every row.
    EXPECT_EQ(decoder().BmwFluidRows.size(), keys.size());
    size_t built = 0;
    for (const std::string& k : keys) built += decoder().BmwFluidRows.find(k)->size();
    EXPECT_EQ(built, records);
}

// The about texts quote counts that must match the shipped tables.
TEST(BmwCatalogueExtract, AboutTextsStateTheShippedCounts) {
    const Decoder& d = decoder();
    const auto has = [](const char* text, const std::string& part) {
        return std::string(text).find(part) != std::string::npos;
    };
    EXPECT_TRUE(has(AboutBmwDataPrimary, std::to_string(d.BmwEtkTypeCodes.size()) + " type codes, ")) << AboutBmwDataPrimary;
    EXPECT_TRUE(has(AboutBmwDataPrimary, std::to_string(d.BmwCodePlantWindows.size()) + " code/plant windows, "))
        << AboutBmwDataPrimary;
    EXPECT_TRUE(has(AboutBmwDataPrimary, std::to_string(d.BmwWerkPlantLetters.size()) + " werks")) << AboutBmwDataPrimary;
    EXPECT_TRUE(has(AboutBmwFluids, ": " + std::to_string(BmwFluidRowsRows.Count) + " fluid rows, " +
                                        std::to_string(d.BmwFluidRows.size()) + " type codes"))
        << AboutBmwFluids;
    EXPECT_TRUE(has(AboutBmwSeriesNames, std::to_string(d.BmwSeriesNames.size()) + " series display names"))
        << AboutBmwSeriesNames;
    EXPECT_TRUE(has(AboutBmwGlossary, std::to_string(d.BmwGlossary.size()) + " abbreviations")) << AboutBmwGlossary;
}

// Runs the generator in check mode. The test is skipped when python3 cannot run, and a non-zero
// exit fails it.
TEST(BmwCatalogueExtract, GeneratedSourcesAreUpToDate) {
    if (std::system("python3 -c pass > /dev/null 2>&1") != 0) GTEST_SKIP() << "python3 not available";
    const std::string command = "python3 \"" + std::string(QV_SOURCE_DIR) + "/tools/gen_bmw_catalogue\" --check 2>/dev/null";
    EXPECT_EQ(std::system(command.c_str()), 0) << "rerun tools/gen_bmw_catalogue";
}

}  // namespace
