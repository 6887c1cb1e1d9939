// End-to-end: the batch and argument run of the built program, its output
// lines, messages and exit codes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/cli_run.h"

namespace {

// The exact header the program writes before the first CSV row. It has 42 columns, so VIN is index
// 0, CheckDigit index 14, CheckDigitExpected 15 and CheckDigitStatus 16; the TSV field checks
// below rely on these positions.
const std::string CsvHeader =
    "VIN,Make,Status,Period,WMI,WMI_Desc,VehicleType,VehicleType_Desc,GVWClass,GVWClass_Desc,Series,Series_Desc,"
    "Engine,Engine_Desc,CheckDigit,CheckDigitExpected,CheckDigitStatus,ModelYearCode,ModelYear,YearAmbiguous,Plant,"
    "Plant_Desc,Sequence,Market,ProductionDate,EtkPlants,Steering,Transmission,EtkBody,EtkEngine,EtkSeries,Fluids,"
    "VpicModel,VpicSeriesTrim,VpicBody,VpicEngine,VpicFuel,VpicDrive,VpicPlant,Equipment,FluidVariants,"
    "VpicRestraint\n";

// Builds the TSV header by turning every comma into a tab. This only works because no column name
// contains a comma.
std::string tsvHeader() {
    std::string h = CsvHeader;
    for (char& c : h) {
        if (c == ',') c = '\t';
    }
    return h;
}

// The row of an invalid input whose VIN field is already quoted.
std::string invalidRow(const std::string& quotedVin, char sep) {
    // The VIN field comes first, then an empty Make field and the INVALID status. The 39 further
    // separators add 39 empty fields, so the row has 3 + 39 = 42 fields, the same count as the
    // header's columns. The caller must pass the VIN already quoted for CSV or cleaned for TSV.
    return quotedVin + sep + sep + "INVALID" + std::string(39, sep) + "\n";
}

// Splits on every tab and keeps empty fields, so "a\t\tb" gives {"a", "", "b"} and an empty line
// gives one empty field. Callers strip the row's trailing line feed first, or the last field would
// keep it.
std::vector<std::string> splitTabs(const std::string& line) {
    std::vector<std::string> fields;
    size_t start = 0;
    for (;;) {
        size_t end = line.find('\t', start);
        if (end == std::string::npos) {
            fields.push_back(line.substr(start));
            return fields;
        }
        fields.push_back(line.substr(start, end - start));
        start = end + 1;
    }
}

// The line printed to standard output, not standard error, for a VIN that fails validation. The
// reason text is given in the same words the program uses.
std::string invalidLine(const std::string& vin, const std::string& reason) {
    return "Invalid VIN: " + vin + " (" + reason + ")\n";
}

// A lone "-" selects batch reading just as "--batch" does. With no input, even CSV prints no
// header, since the header only comes before a first row.
TEST(BatchRun, EmptyInputWritesNothingAndExitsZero) {
    for (const char* flag : {"--batch", "-"}) {
        RunResult r = runArgs({flag, "--format", "csv"});
        EXPECT_EQ(r.Out, "");
        EXPECT_EQ(r.Err, "");
        EXPECT_EQ(r.Code, 0);
    }
}

// Blank arguments and arguments whose first non-blank character is '#' are skipped like the
// matching standard input lines. The "\t \r" line shows that tab and CR count as blanks. Because
// no row is produced, no header is written either.
TEST(BatchRun, SkipsEmptyBlankAndCommentLinesAndArguments) {
    RunResult r = runArgs({"--batch", "--format", "tsv", "#1FTEW1E86FFA12345", "   ", "", "  # x"},
                          "\n   \n\t \r\n# comment\n    # indented 1FTEW1E86FFA12345\n#\n");
    EXPECT_EQ(r.Out, "");  // not even a header
    EXPECT_EQ(r.Err, "");
    EXPECT_EQ(r.Code, 0);
}

// Each input is one line of standard input in the default human format. Length is checked before
// characters, so "a#b" fails on length and not on '#'. The message shows the trimmed, upper-cased
// input. Characters are checked left to right and the first offender is reported: in
// "1F-EW1E8OFFA12345" the '-' comes before the 'O'. For non-ASCII input only the first byte is
// quoted, so the check goes byte by byte.
TEST(BatchRun, InvalidLinesNameTheirReason) {
    struct Case {
        std::string input;
        std::string line;
    } cases[] = {
        {"abc", invalidLine("ABC", "wrong length (3 chars; expected 11 or 17)")},
        {"  abc\r", invalidLine("ABC", "wrong length (3 chars; expected 11 or 17)")},  // trimmed, CR too
        {"1FTEW1E86FFA123456", invalidLine("1FTEW1E86FFA123456", "wrong length (18 chars; expected 11 or 17)")},
        {"1FTEW1E8 FFA12345", invalidLine("1FTEW1E8 FFA12345", "invalid character ' '")},  // inner blank stays
        {"1FOEW1E8-FFA12345", invalidLine("1FOEW1E8-FFA12345", "illegal character 'O' (I, O, Q not allowed in VINs)")},
        {"1F-EW1E8OFFA12345", invalidLine("1F-EW1E8OFFA12345", "invalid character '-'")},  // first offender decides
        {"1ftew1e86ffa1234o", invalidLine("1FTEW1E86FFA1234O", "illegal character 'O' (I, O, Q not allowed in VINs)")},
        {"F10ABC1234I", invalidLine("F10ABC1234I", "illegal character 'I' (I, O, Q not allowed in VINs)")},
        {"Q10ABC12345", invalidLine("Q10ABC12345", "illegal character 'Q' (I, O, Q not allowed in VINs)")},
        {"1FTEW1E\xc3\xa9" "FFA12345", invalidLine("1FTEW1E\xc3\xa9" "FFA12345", "invalid character '\xc3'")},
        {"a#b", invalidLine("A#B", "wrong length (3 chars; expected 11 or 17)")},  // inner # is no comment
    };
    for (const Case& c : cases) {
        RunResult r = runArgs({"--batch"}, c.input + "\n");
        EXPECT_EQ(r.Out, c.line) << c.input;
        EXPECT_EQ(r.Err, "");
        // An invalid VIN on its own gives exit code 2.
        EXPECT_EQ(r.Code, 2);
    }
}

// Standard input is read first, whatever the position of "-" or "--batch" among the arguments. The
// VIN arguments follow in the order given. A final line without a line feed is still decoded.
TEST(BatchRun, ReadsStandardInputFirstThenArgumentsInOrder) {
    RunResult r = runArgs({"v1", "-", "v2", "--batch"}, "s1\ns2");  // last line without a line feed
    EXPECT_EQ(r.Out, invalidLine("S1", "wrong length (2 chars; expected 11 or 17)") +
                         invalidLine("S2", "wrong length (2 chars; expected 11 or 17)") +
                         invalidLine("V1", "wrong length (2 chars; expected 11 or 17)") +
                         invalidLine("V2", "wrong length (2 chars; expected 11 or 17)"));
    EXPECT_EQ(r.Code, 2);
}

// Naming "-" twice, or after "--", still reads standard input only once, so "S1" is reported
// exactly once. "--" does not turn "-" into a VIN argument.
TEST(BatchRun, DashAfterDoubleDashStillReadsStandardInputOnce) {
    const std::string line = invalidLine("S1", "wrong length (2 chars; expected 11 or 17)");
    for (const std::vector<std::string>& args : {std::vector<std::string>{"--", "-"},
                                                 std::vector<std::string>{"--batch", "-"},
                                                 std::vector<std::string>{"-", "-"}}) {
        RunResult r = runArgs(args, "s1\n");
        EXPECT_EQ(r.Out, line) << args[0] << " " << args[1];
        EXPECT_EQ(r.Code, 2);
    }
}

// A CR before the line feed is stripped before decoding, so the valid row, the invalid row and the
// exit code all match the LF run byte for byte.
TEST(BatchRun, CrLfLinesDecodeLikeLfLines) {
    RunResult lf = runArgs({"--batch", "--format", "csv"}, "1FTEW1E86FFA12345\nabc\n");
    RunResult crlf = runArgs({"--batch", "--format", "csv"}, "1FTEW1E86FFA12345\r\nabc\r\n");
    EXPECT_EQ(crlf.Out, lf.Out);
    EXPECT_EQ(crlf.Code, lf.Code);
}

TEST(BatchRun, ByteOrderMarkOpeningTheInputIsSkipped) {
    struct Case {
        std::string input;  // runs alike with and without the mark before it
        const char* why;
    } cases[] = {
        {"1HGCM82633A004352\r\n1ftew1e86ffa12345\r\n", "spreadsheet file: mark, CRLF line ends"},
        {"\r\n1HGCM82633A004352\r\n", "mark alone on the first line: blank"},
        {"# saved list\n1HGCM82633A004352", "mark before a comment"},
        {" \t1HGCM82633A004352 \n", "mark before blanks"},
        {"", "mark and nothing else"},
    };
    // Only a mark at the very start of the input is dropped. expectRunsAlike compares the run with
    // the mark against the run without it, under the given label.
    for (const Case& c : cases) expectRunsAlike({"--batch", "--format", "csv"}, Utf8Bom + c.input, c.input, c.why);
    // The first VIN of a spreadsheet file gets a valid row.
    RunResult r = runArgs({"--batch", "--format", "csv"}, Utf8Bom + "1HGCM82633A004352\r\n");
    // Calling rfind with position 0 works as a starts-with test: it can only match at 0.
    ASSERT_EQ(r.Out.rfind(CsvHeader, 0), 0u) << r.Out;
    EXPECT_EQ(r.Out.substr(CsvHeader.size()).rfind("1HGCM82633A004352,Honda,OK,", 0), 0u) << r.Out;
    EXPECT_EQ(r.Code, 0);
}

TEST(BatchRun, ByteOrderMarkBytesAnywhereElseAreOrdinaryInput) {
    // Three mark bytes plus 17 characters make 20 bytes, so the length check rejects it. Every
    // case therefore ends with exit code 2.
    const std::string marked = Utf8Bom + "1HGCM82633A004352";  // 20 bytes, kept as typed
    const std::string markedLine = invalidLine(marked, "wrong length (20 chars; expected 11 or 17)");
    struct Case {
        std::vector<std::string> args;
        std::string input;
        std::string out;
        const char* why;
    } cases[] = {
        {{"--batch"}, "abc\n" + marked + "\n",
         invalidLine("ABC", "wrong length (3 chars; expected 11 or 17)") + markedLine, "mark opening the second line"},
        {{"--batch"}, " " + marked + "\n", markedLine, "blank before the mark"},
        {{"--batch"}, Utf8Bom + marked + "\n", markedLine, "only the first of two marks is skipped"},
        {{"--batch"}, "\xEF\xBB" "1HGCM82633A004352\n",
         invalidLine("\xEF\xBB" "1HGCM82633A004352", "wrong length (19 chars; expected 11 or 17)"),
         "two bytes of the mark only"},
        {{marked}, "", markedLine, "mark in a VIN argument"},
    };
    for (const Case& c : cases) {
        RunResult r = runArgs(c.args, c.input);
        EXPECT_EQ(r.Out, c.out) << c.why;
        EXPECT_EQ(r.Err, "") << c.why;
        EXPECT_EQ(r.Code, 2) << c.why;
    }
}

// The contradicted VIN gets an error on standard error and no row, but later inputs are still
// processed. "DE" from standard input and then "ABC" from the arguments both get rows. The header
// goes before the "DE" row because the first line produced none. The contradiction's exit code 1
// wins over the invalid VINs' 2.
TEST(BatchRun, YearContradictionDoesNotStopLaterInputs) {
    RunResult r = runArgs({"--year", "2017", "--batch", "--format", "csv", "abc"}, "1FTEW1E86FFA12345\nde\n");
    EXPECT_EQ(r.Out, CsvHeader + invalidRow("DE", ',') + invalidRow("ABC", ','));
    EXPECT_EQ(r.Err, "Quorvantelix: --year 2017 is inconsistent with position 10 ('F') of 1FTEW1E86FFA12345\n");
    EXPECT_EQ(r.Code, 1);
}

// The header is written once, just before the first row. Comment and blank lines do not trigger
// it. The "--format=tsv" form also works, and a single VIN argument without "--batch" still
// produces a table.
TEST(BatchRun, WritesOneHeaderBeforeTheFirstRow) {
    RunResult r = runArgs({"--format", "csv", "--batch", "arg"}, "# skipped\n\nabc\r\nde\n");
    EXPECT_EQ(r.Out, CsvHeader + invalidRow("ABC", ',') + invalidRow("DE", ',') + invalidRow("ARG", ','));
    EXPECT_EQ(r.Code, 2);
    RunResult t = runArgs({"--format=tsv", "abc"});
    EXPECT_EQ(t.Out, tsvHeader() + invalidRow("ABC", '\t'));
}

// In CSV, a field holding a comma or quote is enclosed in quotes, with inner quotes doubled. In
// TSV, a tab becomes a space and no quoting is done. In both formats a leading '-', '=', '@' or
// '+' gets an apostrophe in front. The apostrophe is added before CSV quoting, so it ends up
// inside the quotes: "+a,b" becomes "'+A,B" in quotes.
TEST(BatchRun, QuotesCsvFieldsAndCleansTsvFields) {
    struct Case {
        std::string input;
        std::string csvVin;
        std::string tsvVin;
    } cases[] = {
        {"1fa,bc", "\"1FA,BC\"", "1FA,BC"},            // comma: enclosed in CSV only
        {"1fa\"bc", "\"1FA\"\"BC\"", "1FA\"BC"},         // quote doubled in CSV only
        {"ab\tcd", "AB\tCD", "AB CD"},                   // inner tab: kept in CSV, a space in TSV
        {"ab\vcd", "AB\vCD", "AB\vCD"},                  // other control characters stay
        {"-abc", "'-ABC", "'-ABC"},                      // leading guard
        {"=1+2", "'=1+2", "'=1+2"},
        {"@x", "'@X", "'@X"},
        {"+a,b", "\"'+A,B\"", "'+A,B"},                  // guard inside the enclosing quotes
        {"1-2", "1-2", "1-2"},                           // only the first character is guarded
    };
    for (const Case& c : cases) {
        RunResult csv = runArgs({"--batch", "--format", "csv"}, c.input + "\n");
        EXPECT_EQ(csv.Out, CsvHeader + invalidRow(c.csvVin, ',')) << c.input;
        RunResult tsv = runArgs({"--batch", "--format", "tsv"}, c.input + "\n");
        EXPECT_EQ(tsv.Out, tsvHeader() + invalidRow(c.tsvVin, '\t')) << c.input;
    }
}

// Whichever order the contradicted and the invalid VIN come in, the exit code is 1. The message
// shows the VIN upper-cased, as in the lower-case first case.
TEST(BatchRun, YearContradictionIsReportedNotDecodedAndExitsOne) {
    const std::string message =
        "Quorvantelix: --year 2017 is inconsistent with position 10 ('F') of 1FTEW1E86FFA12345\n";
    for (const std::vector<std::string>& args : {std::vector<std::string>{"--year", "2017", "1ftew1e86ffa12345", "abc"},
                                                 std::vector<std::string>{"--year", "2017", "abc", "1FTEW1E86FFA12345"}}) {
        RunResult r = runArgs(args);
        EXPECT_EQ(r.Out, invalidLine("ABC", "wrong length (3 chars; expected 11 or 17)"));
        EXPECT_EQ(r.Err, message);
        EXPECT_EQ(r.Code, 1);  // beats the invalid VIN's 2
    }
    // A single contradicted VIN in CSV produces no row, so no header is written either.
    RunResult csv = runArgs({"--year", "2017", "--format", "csv", "1FTEW1E86FFA12345"});
    EXPECT_EQ(csv.Out, "");  // no header for a contradicted VIN
    EXPECT_EQ(csv.Err, message);
    EXPECT_EQ(csv.Code, 1);
}

TEST(BatchRun, TheLastValidYearOptionCounts) {
    // Of two "--year" options, in either the "--year N" or "--year=N" form, the later value is
    // used. 2015 agrees with the 'F' at position 10; 1999 does not.
    RunResult later = runArgs({"--year", "1999", "--year=2015", "--format", "tsv", "1FTEW1E86FFA12345"});
    EXPECT_EQ(later.Err, "");
    EXPECT_EQ(later.Code, 0);
    RunResult earlier = runArgs({"--year=2015", "--year", "1999", "1FTEW1E86FFA12345"});
    EXPECT_EQ(earlier.Out, "");
    EXPECT_EQ(earlier.Err, "Quorvantelix: --year 1999 is inconsistent with position 10 ('F') of 1FTEW1E86FFA12345\n");
    EXPECT_EQ(earlier.Code, 1);
}

// The year is checked only after the VIN passes validation. A 16-character VIN gets just the
// invalid line, with nothing on standard error and exit code 2.
TEST(BatchRun, YearIsNotCheckedForInvalidVins) {
    RunResult r = runArgs({"--year", "2017", "1FTEW1E86FFA1234"});
    EXPECT_EQ(r.Out, invalidLine("1FTEW1E86FFA1234", "wrong length (16 chars; expected 11 or 17)"));
    EXPECT_EQ(r.Err, "");
    EXPECT_EQ(r.Code, 2);
}

TEST(BatchRun, YearNoteForElevenCharacterVinsStillDecodes) {
    // For an 11-character VIN, "--year" is ignored with a note on standard error. The row is still
    // written and the exit code stays 0.
    RunResult r = runArgs({"--year", "2015", "--format", "tsv", "f10abc12345"});
    EXPECT_EQ(r.Err, "Quorvantelix: note: --year does not apply to the 11-char 1980 format; ignored for F10ABC12345\n");
    EXPECT_EQ(r.Code, 0);
    ASSERT_EQ(r.Out.rfind(tsvHeader(), 0), 0u);
    std::string row = r.Out.substr(tsvHeader().size());
    ASSERT_FALSE(row.empty());
    // Drops the row's trailing line feed so the last field splits cleanly.
    row.pop_back();
    const std::vector<std::string> f = splitTabs(row);
    ASSERT_EQ(f.size(), 42u);
    EXPECT_EQ(f[0], "F10ABC12345");
    EXPECT_EQ(f[1], "Ford");
    EXPECT_EQ(f[2], "OK");
    // The 11-character scheme gives Period "1980", an empty CheckDigitExpected and the status
    // "NA".
    EXPECT_EQ(f[3], "1980");
    EXPECT_EQ(f[15], "");    // no check digit in the 11-character scheme
    EXPECT_EQ(f[16], "NA");
}

// Both VINs differ only in the check digit position. That position carries weight zero in the
// standard VIN check digit sum, so the expected digit is 6 in both cases. A mismatch is reported
// as FAIL, yet the exit code stays 0.
TEST(BatchRun, TsvRowCarriesTheCheckDigitVerdict) {
    struct Case {
        std::string vin;
        std::string digit, expected, status;
    } cases[] = {
        {"1FTEW1E86FFA12345", "6", "6", "PASS"},
        {"1FTEW1E80FFA12345", "0", "6", "FAIL"},  // North America: a mismatch fails
    };
    for (const Case& c : cases) {
        RunResult r = runArgs({"--format", "tsv", c.vin});
        ASSERT_EQ(r.Out.rfind(tsvHeader(), 0), 0u);
        std::string row = r.Out.substr(tsvHeader().size());
        ASSERT_FALSE(row.empty());
        row.pop_back();
        const std::vector<std::string> f = splitTabs(row);
        ASSERT_EQ(f.size(), 42u);
        EXPECT_EQ(f[0], c.vin);
        EXPECT_EQ(f[1], "Ford");
        EXPECT_EQ(f[2], "OK");
        EXPECT_EQ(f[14], c.digit);
        EXPECT_EQ(f[15], c.expected);
        EXPECT_EQ(f[16], c.status);
        EXPECT_EQ(r.Code, 0);
    }
}

// "--strict" changes only the exit code. The same report is written, and a passing check digit
// still gives 0.
TEST(BatchRun, StrictTurnsAFailingCheckDigitIntoExitTwo) {
    RunResult plain = runArgs({"1FTEW1E80FFA12345"});
    RunResult strict = runArgs({"--strict", "1FTEW1E80FFA12345"});
    EXPECT_EQ(plain.Code, 0);
    EXPECT_EQ(strict.Code, 2);
    EXPECT_EQ(strict.Out, plain.Out);  // decoded and written either way
    EXPECT_NE(strict.Out.find("\nCheck Digit: 0 [FAIL - expected 6]\n"), std::string::npos);
    EXPECT_EQ(runArgs({"--strict", "1FTEW1E86FFA12345"}).Code, 0);
}

// The report starts with a line feed, a heading, a blank line, then the VIN and Make lines. It
// ends with a rule of '=' and a blank line. The ASSERT_GE check keeps the substr call in range.
TEST(BatchRun, HumanReportFramesAValidVin) {
    RunResult r = runArgs({"1ftew1e86ffa12345"});
    EXPECT_EQ(r.Out.rfind("\n========== VIN DECODER RESULTS ==========\n\nVIN: 1FTEW1E86FFA12345\nMake: Ford\n", 0), 0u);
    const std::string closing = "\n=========================================\n\n";
    ASSERT_GE(r.Out.size(), closing.size());
    EXPECT_EQ(r.Out.substr(r.Out.size() - closing.size()), closing);
    EXPECT_EQ(r.Err, "");
    EXPECT_EQ(r.Code, 0);
}

TEST(BatchRun, FullStandardOutputIsAnErrorWithExitOne) {
    // Writes to /dev/full always fail. Both a small output and one carrying a 200000-character
    // field must report the write error. The exit code is 1, not the 2 that the invalid VIN alone
    // would give.
    for (const std::string& input : {std::string("abc\n"), std::string(200000, 'x') + "\n" + std::string("abc\n")}) {
        RunSetup setup;
        setup.Args = {"--batch", "--format", "csv"};
        setup.Input = input;
        setup.StdoutPath = "/dev/full";
        RunResult r = runProgram(setup);
        EXPECT_EQ(r.Err, "Quorvantelix: error writing standard output\n");
        EXPECT_EQ(r.Code, 1);
    }
    // The same write error is reported when a VIN argument is decoded without batch mode.
    RunSetup args;
    args.Args = {"abc"};
    args.StdoutPath = "/dev/full";
    RunResult r = runProgram(args);
    EXPECT_EQ(r.Err, "Quorvantelix: error writing standard output\n");
    EXPECT_EQ(r.Code, 1);
}

TEST(BatchRun, UnreadableStandardInputIsAnErrorWithExitOne) {
    RunSetup setup;
    setup.Args = {"--batch", "abc"};
    // The VIN arguments are still decoded after the read error. The read error's exit code 1 wins
    // over the invalid VIN's 2.
    setup.StdinPath = testing::TempDir();  // a directory: open succeeds, read fails
    RunResult r = runProgram(setup);
    EXPECT_EQ(r.Out, invalidLine("ABC", "wrong length (3 chars; expected 11 or 17)"));
    EXPECT_EQ(r.Err, "Quorvantelix: error reading standard input\n");
    EXPECT_EQ(r.Code, 1);
}

}  // namespace
