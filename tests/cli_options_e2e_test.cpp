// End-to-end: option errors, help, version and about screens of the built
// program, with their precedence.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "packs/data/about_bmw_equipment.h"
#include "packs/data/about_bmw_ranges.h"
#include "packs/data/about_vpic_patterns.h"
#include "packs/data/about_wmi_registry.h"
#include "tables/rows/about_bmw_catalogue.h"
#include "tables/rows/about_bmw_fluids.h"
#include "tables/rows/about_bmw_glossary.h"
#include "tables/rows/about_bmw_series_names.h"
#include "tables/rows/about_bmw_vpic.h"
#include "tests/cli_run.h"

namespace {

const char* const UsageLines[] = {
    "Quorvantelix v2.8.7.0",
    "",
    "Decode Vehicle Identification Numbers across multiple makes:",
    "Ford (deep: 1980 11-char, 1981-1996, 1999+), BMW (17-char type-code",
    "decode), and other makes (structural decode + check digit).",
    "",
    "USAGE:",
    "  Quorvantelix                       Interactive mode (prompts for VINs).",
    "  Quorvantelix <VIN> [VIN...]        Decode one or more VINs, then exit.",
    "  Quorvantelix --batch               Read VINs from stdin, one per line;",
    "                                     '#' comment lines are skipped.",
    "  Quorvantelix -                     Same as --batch (read stdin).",
    "",
    "OPTIONS:",
    "  -h, --help          Show this help and exit.",
    "  -v, --version       Show version and exit.",
    "      --about         Show author/license/disclaimer and exit.",
    "      --year YYYY      Assert the model year (1980-2039) to resolve the",
    "                       30-year VIN cycle for GVWR > 10,000 lb vehicles,",
    "                       where position 7 cannot. Rejected if it does not",
    "                       match the VIN's position-10 character. 17-char only.",
    "      --format FMT     Output format for non-interactive modes:",
    "                       human (default), csv, or tsv.",
    "      --strict         Treat a check-digit FAIL (North America / China)",
    "                       as a validation failure (affects exit code 2).",
    "      --              End of options; treat the rest as VINs.",
    "",
    "EXIT CODES:",
    "  0  All inputs valid and decoded.",
    "  1  Usage error (bad option, bad/inconsistent --year).",
    "  2  At least one VIN was invalid.",
    "",
    "EXAMPLES:",
    "  Quorvantelix 1FTEW1E86FFA12345",
    "  Quorvantelix WBA3A5C53DF602812              (BMW: 328i Sedan, F30)",
    "  Quorvantelix --year 2017 1FDXW36P5HEB12345",
    "  type vins.txt | Quorvantelix --batch --format csv > out.csv",
};

// Joins UsageLines with a newline after every entry, including the last, so the result ends in
// exactly one newline. The help and error screens print it that way.
std::string expectedUsage() {
    std::string text;
    for (const char* line : UsageLines) {
        text += line;
        text += '\n';
    }
    return text;
}

// Splits on '\n' and drops the separators. A trailing newline yields no empty last element, but an
// empty line inside the text does: "a\n\nb\n" gives "a", "", "b". Empty input gives no lines.
std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) {
            lines.push_back(text.substr(start));
            break;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

// Checks the text itself rather than program output: its total size, 37 lines, no trailing blanks
// or tabs, and the columns where descriptions line up.
TEST(UsageScreen, HasItsThirtySevenLinesAndColumns) {
    const std::string usage = expectedUsage();
    // The size counts each line's characters plus one newline per line.
    EXPECT_EQ(usage.size(), 1712u);
    const std::vector<std::string> lines = splitLines(usage);
    ASSERT_EQ(lines.size(), 37u);
    for (const std::string& line : lines) {
        EXPECT_TRUE(line.empty() || line.back() != ' ') << line;
        EXPECT_EQ(line.find('\t'), std::string::npos) << line;
    }
    // A description starts in column `col` (1-based) right after a blank.
    auto startsAt = [&](int n, size_t col) {
        const std::string& line = lines[n - 1];
        return line.size() > col && line[col - 2] == ' ' && line[col - 1] != ' ';
    };
    for (int n : {8, 9, 10, 11, 12}) EXPECT_TRUE(startsAt(n, 38)) << n;
    EXPECT_EQ(lines[10].find_first_not_of(' '), 37u);
    // The entries without a value (-h, -v, --about and "--") put descriptions at column 23, one
    // left of the options that take a value.
    for (int n : {15, 16, 17, 26}) EXPECT_TRUE(startsAt(n, 23)) << n;
    for (int n : {18, 19, 20, 21, 22, 23, 24, 25}) EXPECT_TRUE(startsAt(n, 24)) << n;
    // Continuation lines carry no option text, so their first non-blank must be index 23, which is
    // column 24.
    for (int n : {19, 20, 21, 23, 25}) EXPECT_EQ(lines[n - 1].find_first_not_of(' '), 23u) << n;
    // Exit code lines put the digit in column 3 and its meaning in column 6.
    for (int n : {29, 30, 31}) EXPECT_TRUE(startsAt(n, 6)) << n;
    EXPECT_EQ(lines[34].find("(BMW:"), 46u);
}

// Both spellings print exactly the usage text to standard output, nothing to standard error, and
// exit 0.
TEST(HelpScreen, DashHAndDashDashHelpWriteTheUsageOnStandardOutput) {
    for (const char* flag : {"-h", "--help"}) {
        RunResult r = runArgs({flag});
        EXPECT_EQ(r.Out, expectedUsage()) << flag;
        EXPECT_EQ(r.Err, "") << flag;
        EXPECT_EQ(r.Code, 0) << flag;
    }
}

TEST(VersionLine, EqualsTheFirstLineOfTheHelpScreen) {
    for (const char* flag : {"-v", "--version"}) {
        RunResult r = runArgs({flag});
        EXPECT_EQ(r.Out, "Quorvantelix v2.8.7.0\n") << flag;
        // Ties the version output to the first usage line so the two cannot drift apart.
        EXPECT_EQ(r.Out, std::string(UsageLines[0]) + "\n");
        EXPECT_EQ(r.Err, "");
        EXPECT_EQ(r.Code, 0);
    }
}

// Checks the about screen's frame: 42 lines ending in a newline, dash separators at fixed lines,
// fixed sentences, a bounded disclaimer width and the data-source lines that close it.
TEST(AboutScreen, HasFortyTwoLinesInItsFixedFrame) {
    RunResult r = runArgs({"--about"});
    EXPECT_EQ(r.Err, "");
    EXPECT_EQ(r.Code, 0);
    ASSERT_FALSE(r.Out.empty());
    EXPECT_EQ(r.Out.back(), '\n');
    const std::vector<std::string> lines = splitLines(r.Out);
    ASSERT_EQ(lines.size(), 42u);
    const std::string separator(43, '-');
    for (int n : {1, 4, 12, 14, 16, 33}) EXPECT_EQ(lines[n - 1], separator) << n;
    EXPECT_EQ(lines[1], "Quorvantelix v2.8.7.0  (build 16-07-2026)");
    EXPECT_EQ(lines[4], "Quorvantelix decodes Vehicle Identification Numbers (VINs)");
    EXPECT_EQ(lines[5], "across multiple makes:");
    EXPECT_EQ(lines[6], "  * Ford  - deep decode: 1980 (11-char), 1981-1996, 1999+");
    EXPECT_EQ(lines[7], "  * BMW   - 17-char type-code decode (ETK all-markets to 2020, +vPIC US)");
    EXPECT_EQ(lines[8], "  * Other - structural decode: WMI, model year, check digit");
    EXPECT_FALSE(lines[9].empty());
    EXPECT_EQ(lines[10], "");
    // rfind(prefix, 0) == 0 is a prefix test, since it searches only from position 0.
    EXPECT_EQ(lines[12].rfind("Contact: Ysko ", 0), 0u);
    EXPECT_NE(lines[12].find("@example."), std::string::npos);
    EXPECT_EQ(lines[16], "Disclaimer: ");
    EXPECT_EQ(lines[18].rfind("warranties of any kind, express or implied.", 0), 0u);
    for (int n = 18; n <= 31; ++n) {
        EXPECT_FALSE(lines[n - 1].empty()) << n;
        EXPECT_LE(lines[n - 1].size(), 69u) << n;
    }
    EXPECT_EQ(lines[30], "Use of this software implies agreement to this disclaimer.");
    EXPECT_EQ(lines[31], "Initial Release: (29-03-2025)");
    // The last nine lines name each data source and are built from the constants of the included
    // headers. The screen therefore follows the embedded data without editing this test.
    const std::string sources[] = {
        std::string("BMW ranges: ") + AboutBmwRanges,
        std::string("BMW fluids: ") + AboutBmwFluids,
        std::string("vPIC patterns: ") + AboutVpicPatterns,
        std::string("BMW equipment: ") + AboutBmwEquipment,
        std::string("WMI registry: ") + AboutWmiRegistry,
        std::string("BMW data (primary): ") + AboutBmwDataPrimary,
        std::string("BMW series names: ") + AboutBmwSeriesNames,
        std::string("BMW glossary: ") + AboutBmwGlossary,
        std::string("BMW data (vPIC): ") + AboutBmwDataVpic,
    };
    for (int i = 0; i < 9; ++i) EXPECT_EQ(lines[33 + i], sources[i]) << 34 + i;
    // Only printable ASCII, 32 through 126, so no tabs, control bytes or multibyte characters.
    for (const std::string& line : lines) {
        for (char c : line) EXPECT_TRUE(c >= 32 && c < 127) << line;
    }
}

// Which screen wins when several are asked for, and that nothing is decoded.
TEST(ScreenPrecedence, HelpBeatsVersionBeatsAboutAndNothingIsDecoded) {
    // Taken from a real run, so the cases compare against the whole screen without spelling it
    // out.
    const std::string about = runArgs({"--about"}).Out;
    const std::string version = "Quorvantelix v2.8.7.0\n";
    // Each case pairs arguments with the exact standard output; all must exit 0 with empty
    // standard error. -h wins over -v and --about in any order, and -v wins over --about. A screen
    // request also stops VINs, --batch, a valid --year, --format and "-" from being acted on.
    struct Case {
        std::vector<std::string> args;
        std::string out;
    } cases[] = {
        {{"-v", "--about", "-h"}, expectedUsage()},
        {{"--about", "-h"}, expectedUsage()},
        {{"--about", "-v"}, version},
        {{"-h", "1FTEW1E86FFA12345", "--batch", "--year", "2015"}, expectedUsage()},
        {{"--format", "csv", "-v", "abc"}, version},
        {{"-", "--strict", "--about"}, about},
    };
    for (const Case& c : cases) {
        // Standard input would give an "Invalid VIN: " line if it were read.
        RunResult r = runArgs(c.args, "abc\n");
        // c.args[0] identifies the failing case.
        EXPECT_EQ(r.Out, c.out) << c.args[0];
        EXPECT_EQ(r.Err, "");
        EXPECT_EQ(r.Code, 0);
    }
}

// Every option error: the first one wins, nothing after it is looked at.
TEST(OptionErrors, ReportTheFirstErrorWithTheUsageOnStandardError) {
    // The cases fall into five groups. The first is a missing value. The second is a year that is
    // not exactly four ASCII digits: a sign, a blank, a fifth digit, the empty "--year=" form, or
    // a following option taken as the value. The third is a well-formed year outside 1980-2039.
    // The fourth is a missing or unknown format, matched without regard to case but quoted exactly
    // as typed. The fifth is any other argument starting with "-", which is an option error rather
    // than a VIN. The first error in argument order is reported, even when -h precedes it.
    struct Case {
        std::vector<std::string> args;
        std::string message;
    } cases[] = {
        {{"--year"}, "--year requires a 4-digit year"},
        {{"--year", "99"}, "--year must be a 4-digit year (1980-2039)"},
        {{"--year", "20A7"}, "--year must be a 4-digit year (1980-2039)"},
        {{"--year", "02017"}, "--year must be a 4-digit year (1980-2039)"},
        {{"--year="}, "--year must be a 4-digit year (1980-2039)"},
        {{"--year", "+201"}, "--year must be a 4-digit year (1980-2039)"},
        {{"--year", " 201"}, "--year must be a 4-digit year (1980-2039)"},
        {{"--year=\xef\xbc\x92\xef\xbc\x90"}, "--year must be a 4-digit year (1980-2039)"},  // full-width digits
        {{"--year", "--strict"}, "--year must be a 4-digit year (1980-2039)"},  // value taken whatever it is
        {{"--year", "1979"}, "--year out of range (1980-2039)"},
        {{"--year=2040"}, "--year out of range (1980-2039)"},
        {{"--year", "0000"}, "--year out of range (1980-2039)"},
        {{"--format"}, "--format requires: human, csv or tsv"},
        {{"--format", "xml"}, "unknown --format 'xml' (use human, csv or tsv)"},
        {{"--format", "XmL"}, "unknown --format 'XmL' (use human, csv or tsv)"},  // quoted as typed
        {{"--format="}, "unknown --format '' (use human, csv or tsv)"},
        {{"--format", " csv"}, "unknown --format ' csv' (use human, csv or tsv)"},  // not trimmed
        {{"-x"}, "unknown option '-x'"},
        {{"--yearly"}, "unknown option '--yearly'"},
        {{"-hv"}, "unknown option '-hv'"},  // no bundling
        {{"-year"}, "unknown option '-year'"},
        {{"--HELP"}, "unknown option '--HELP'"},
        {{"--help=1"}, "unknown option '--help=1'"},
        {{"--strict=yes"}, "unknown option '--strict=yes'"},
        {{"-1FTEW1E86FFA12345"}, "unknown option '-1FTEW1E86FFA12345'"},
        {{"-x", "--year", "1900"}, "unknown option '-x'"},  // first error wins
        {{"--year", "1900", "-x"}, "--year out of range (1980-2039)"},
        {{"-h", "-x"}, "unknown option '-x'"},  // error beats help
        {{"-x", "-h"}, "unknown option '-x'"},
        {{"1FTEW1E86FFA12345", "--bogus"}, "unknown option '--bogus'"},  // VIN before it not decoded
        {{"--batch", "--format", "tsv", "--format"}, "--format requires: human, csv or tsv"},
    };
    const std::string usage = expectedUsage();
    for (const Case& c : cases) {
        // A VIN is fed on standard input, so any decode that ran would write to standard output,
        // which must stay empty.
        RunResult r = runArgs(c.args, "1FTEW1E86FFA12345\n");
        // Standard error carries the prefixed message, a blank line, then the full usage; exit
        // code 1 marks a usage error.
        EXPECT_EQ(r.Err, "Quorvantelix: " + c.message + "\n\n" + usage) << c.args[0];
        EXPECT_EQ(r.Out, "") << c.args[0];
        EXPECT_EQ(r.Code, 1) << c.args[0];
    }
}

// Arguments that look like options but are not errors.
TEST(OptionParsing, AcceptsValidValuesAndTreatsArgumentsAfterDoubleDashAsVins) {
    // Cases that pass parsing, with code as the expected exit status: 2 when any VIN is invalid.
    // The tsv row for "abc" holds ABC, an empty Make, INVALID and 39 more tabs, because 42 header
    // columns need 41 separators and 2 are already used. Arguments after "--" are VINs even if
    // they look like options, and they are upper-cased in the message, so "-h" is reported as "-H"
    // with 2 chars.
    struct Case {
        std::vector<std::string> args;
        std::string out;
        int code;
    } cases[] = {
        {{"--year", "1980", "--batch"}, "", 0},  // lower bound accepted, empty input
        {{"--year=2039", "-"}, "", 0},            // upper bound accepted
        {{"--year", "1999", "--year", "2015", "-"}, "", 0},
        {{"--format", "Csv", "--format=TSV", "abc"},
         "VIN\tMake\tStatus\tPeriod\tWMI\tWMI_Desc\tVehicleType\tVehicleType_Desc\tGVWClass\tGVWClass_Desc\t"
         "Series\tSeries_Desc\tEngine\tEngine_Desc\tCheckDigit\tCheckDigitExpected\tCheckDigitStatus\t"
         "ModelYearCode\tModelYear\tYearAmbiguous\tPlant\tPlant_Desc\tSequence\tMarket\tProductionDate\t"
         "EtkPlants\tSteering\tTransmission\tEtkBody\tEtkEngine\tEtkSeries\tFluids\tVpicModel\tVpicSeriesTrim\t"
         "VpicBody\tVpicEngine\tVpicFuel\tVpicDrive\tVpicPlant\tEquipment\tFluidVariants\tVpicRestraint\n"
         "ABC\t\tINVALID" + std::string(39, '\t') + "\n",
         2},  // the later --format counts
        {{"--format", "HUMAN", "abc"}, "Invalid VIN: ABC (wrong length (3 chars; expected 11 or 17))\n", 2},
        {{"--", "-h"}, "Invalid VIN: -H (wrong length (2 chars; expected 11 or 17))\n", 2},
        {{"--", "--about", "--"}, "Invalid VIN: --ABOUT (wrong length (7 chars; expected 11 or 17))\n"
                                  "Invalid VIN: -- (wrong length (2 chars; expected 11 or 17))\n", 2},
        {{"--", "-1FTEW1E86FFA12345"}, "Invalid VIN: -1FTEW1E86FFA12345 (wrong length (18 chars; expected 11 or 17))\n", 2},
        {{"x"}, "Invalid VIN: X (wrong length (1 chars; expected 11 or 17))\n", 2},  // one letter is a VIN
        {{""}, "", 0},  // an empty argument is a VIN argument: batch run, skipped
    };
    for (const Case& c : cases) {
        // No input is given, so the --batch and "-" cases read empty standard input, write nothing
        // and exit 0.
        RunResult r = runArgs(c.args);
        EXPECT_EQ(r.Out, c.out) << c.args[0];
        EXPECT_EQ(r.Err, "") << c.args[0];
        EXPECT_EQ(r.Code, c.code) << c.args[0];
    }
}

}  // namespace
