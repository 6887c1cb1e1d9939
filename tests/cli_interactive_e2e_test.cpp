// End-to-end: the interactive dialogue fed through standard input.
#include <gtest/gtest.h>

#include <string>

#include "tests/cli_run.h"

namespace {

// The rule of 47 '=' characters that frames the banner and the farewell.
const std::string Rule(47, '=');

// Printed once, before the first prompt.
std::string banner() {
    return Rule + "\n" +
           "   Quorvantelix - MULTI-MAKE VIN DECODER       \n" +
           Rule + "\n" +
           "Supported makes and formats:\n"
           "  Ford  - deep decode: 1980 (11-char), 1981-1986,\n"
           "          1987-1996 (incl. 97-98 F250 HD/F350), 1999+\n"
           "  BMW   - 17-char type-code decode (ETK all-markets to 2020, +vPIC US)\n"
           "  Other - structural decode: WMI, model year, check digit\n" +
           Rule + "\n" +
           "   Quorvantelix v2.8.7.0 by Ysko\n" +
           Rule + "\n";
}

// Begins with a line feed and ends without one, so the reply follows on the same line.
const std::string Prompt = "\nEnter a VIN to decode: ";
const std::string Question = "Decode another VIN? (y/n): ";
const std::string Invalid = "Invalid VIN format. Please enter a valid VIN.\n";
const std::string Farewell = "\nThank you for using Quorvantelix!\n" + Rule + "\n";

// Input is read as words split by any whitespace, across and within lines, and blank lines are
// skipped. The end of input at a prompt or at the question leads straight to the farewell. An
// answer starting with 'y' or 'Y', such as "Yes", asks for another VIN; anything else, such as
// "nope", ends. In "abc y\n\n  def\r\nYes ghi\nno", the invalid words are abc, def and ghi, and
// the answers are y, Yes and no. Interactive mode exits 0 even after invalid VINs.
TEST(InteractiveMode, DialogueFollowsTheAnswers) {
    struct Case {
        std::string input;
        std::string out;
        const char* why;
    } cases[] = {
        {"", banner() + Prompt + Farewell, "no input at all"},
        {"\n  \n\t\n", banner() + Prompt + Farewell, "only blank lines"},
        {"abc\nn\n", banner() + Prompt + Invalid + Question + Farewell, "invalid VIN, then no"},
        {"abc", banner() + Prompt + Invalid + Question + Farewell, "input ends at the question"},
        {"abc y\n\n  def\r\nYes ghi\nno",
         banner() + Prompt + Invalid + Question + Prompt + Invalid + Question + Prompt + Invalid + Question + Farewell,
         "words taken across and within lines"},
        {"abc Y\nx\nN\n", banner() + Prompt + Invalid + Question + Prompt + Invalid + Question + Farewell,
         "capital Y goes on, N ends"},
        {"abc nope\ndef\n", banner() + Prompt + Invalid + Question + Farewell, "an answer not starting with y ends"},
    };
    for (const Case& c : cases) {
        RunResult r = runArgs({}, c.input);
        EXPECT_EQ(r.Out, c.out) << c.why;
        EXPECT_EQ(r.Err, "") << c.why;
        EXPECT_EQ(r.Code, 0) << c.why;
    }
}

TEST(InteractiveMode, ByteOrderMarkOpeningTheInputIsSkipped) {
    struct Case {
        std::string input;  // runs alike with and without the mark before it
        const char* why;
    } cases[] = {
        {"1hgcm82633a004352\r\nn\r\n", "mark before the first VIN, CRLF"},
        {"\r\n\r\n1HGCM82633A004352 n", "mark alone on the first line"},
        {" abc y def", "mark before a blank"},
        {"", "mark and nothing else"},
    };
    // As in batch mode, the mark is dropped only at the very start of the input. The check below
    // shows the first VIN then decodes.
    for (const Case& c : cases) expectRunsAlike({}, Utf8Bom + c.input, c.input, c.why);
    const RunResult r = runArgs({}, Utf8Bom + "1HGCM82633A004352\r\nn\r\n");
    EXPECT_NE(r.Out.find("\nVIN: 1HGCM82633A004352\n"), std::string::npos) << r.Out;
}

// Anywhere else the mark bytes are part of a word, and that word then fails as a VIN.
TEST(InteractiveMode, ByteOrderMarkBytesAnywhereElseAreOrdinaryInput) {
    const std::string marked = Utf8Bom + "1HGCM82633A004352";  // not a valid VIN with the mark
    const std::string oneInvalid = banner() + Prompt + Invalid + Question + Farewell;
    struct Case {
        std::string input;
        std::string out;
        const char* why;
    } cases[] = {
        {" " + marked + " n", oneInvalid, "blank before the mark"},
        {"abc y " + marked + " n", banner() + Prompt + Invalid + Question + Prompt + Invalid + Question + Farewell,
         "mark before the second VIN"},
        {Utf8Bom + marked + " n", oneInvalid, "only the first of two marks is skipped"},
        {"\xEF\xBB" "1HGCM82633A004352 n", oneInvalid, "two bytes of the mark only"},
        {"\xEF" " 1HGCM82633A004352", oneInvalid, "first byte of the mark alone is a word, the VIN its answer"},
    };
    for (const Case& c : cases) {
        RunResult r = runArgs({}, c.input);
        EXPECT_EQ(r.Out, c.out) << c.why;
        EXPECT_EQ(r.Err, "") << c.why;
        EXPECT_EQ(r.Code, 0) << c.why;
    }
}

// "--" alone does not select batch mode, so the dialogue still runs.
TEST(InteractiveMode, DoubleDashAloneStillPrompts) {
    RunResult r = runArgs({"--"}, "");
    EXPECT_EQ(r.Out, banner() + Prompt + Farewell);
    EXPECT_EQ(r.Code, 0);
}

// In the dialogue, a contradicted VIN gets its message on standard error without the program name
// prefix. It gets no report and no invalid line, only the question, and the exit code stays 0.
TEST(InteractiveMode, YearContradictionIsReportedWithoutPrefixAndExitsZero) {
    RunResult r = runArgs({"--year", "2017"}, "1ftew1e86ffa12345\nn\n");
    EXPECT_EQ(r.Out, banner() + Prompt + Question + Farewell);
    EXPECT_EQ(r.Err, "--year 2017 is inconsistent with position 10 ('F') of 1FTEW1E86FFA12345\n");
    EXPECT_EQ(r.Code, 0);
}

// The note comes without the prefix, and the report for the 11-character VIN follows the prompt.
TEST(InteractiveMode, YearNoteForElevenCharactersThenTheReport) {
    RunResult r = runArgs({"--year", "2015"}, "f10abc12345\nn\n");
    EXPECT_EQ(r.Err, "note: --year does not apply to the 11-char 1980 format; ignored for F10ABC12345\n");
    EXPECT_NE(r.Out.find(Prompt + "\n========== VIN DECODER RESULTS ==========\n\nVIN: F10ABC12345\nMake: Ford\n"),
              std::string::npos);
    EXPECT_EQ(r.Code, 0);
}

// Both options are ignored here. The human report is written with a failing check digit, no CSV
// header appears, and the exit code stays 0.
TEST(InteractiveMode, IgnoresFormatAndStrict) {
    RunResult r = runArgs({"--format", "csv", "--strict"}, "1ftew1e80ffa12345\nn\n");
    EXPECT_NE(r.Out.find("\nVIN: 1FTEW1E80FFA12345\n"), std::string::npos);
    EXPECT_NE(r.Out.find("\nCheck Digit: 0 [FAIL - expected 6]\n"), std::string::npos);
    EXPECT_EQ(r.Out.find("VIN,Make"), std::string::npos);
    EXPECT_EQ(r.Code, 0);
}

// A word that fails validation gets neither the year note nor the contradiction check, so standard
// error stays empty.
TEST(InteractiveMode, InvalidWordGetsNeitherYearNoteNorCheck) {
    RunResult r = runArgs({"--year", "2017"}, "1FTEW1E86FFA1234\nn\n");
    EXPECT_EQ(r.Out, banner() + Prompt + Invalid + Question + Farewell);
    EXPECT_EQ(r.Err, "");
    EXPECT_EQ(r.Code, 0);
}

}  // namespace
