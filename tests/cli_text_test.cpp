// Text helpers, field quoting, invalid-VIN reasons, option recording.
#include <gtest/gtest.h>

#include <string>

#include "cli/batch.h"
#include "cli/options.h"
#include "cli/rows.h"
#include "cli/text.h"
#include "core/decode_result.h"

namespace {

// Only the six ASCII white-space bytes count, and only at either end. Inner blanks and the 0xA0
// byte survive, and an empty input stays empty.
TEST(TrimCopy, RemovesOnlySurroundingAsciiWhiteSpace) {
    struct Case {
        std::string in, out;
        const char* why;
    } cases[] = {
        {"", "", "empty"},
        {" \t\n\v\f\r", "", "all six white-space bytes"},
        {"  a b  ", "a b", "inner blank stays"},
        {"abc\r", "abc", "carriage return of a CRLF line"},
        {"\xa0" "abc\xa0", "\xa0" "abc\xa0", "no-break space byte is not white space"},
        {"x", "x", "single character"},
    };
    for (const Case& c : cases) EXPECT_EQ(trimCopy(c.in), c.out) << c.why;
}

TEST(ToUpperCopy, ChangesOnlyAsciiLowerCase) {
    EXPECT_EQ(toUpperCopy("abz AZ09 -_"), "ABZ AZ09 -_");
    EXPECT_EQ(toUpperCopy("\xc3\xa9q"), "\xc3\xa9Q");  // UTF-8 bytes keep their value
    // The string is built with an explicit length so the NUL stays inside it, and the byte after
    // the NUL is still converted.
    EXPECT_EQ(toUpperCopy(std::string("a\0b", 3)), std::string("A\0B", 3));
}

// Length is judged before characters, so any length other than 11 or 17 gives the length message.
// Otherwise the first offending byte from the left is named: I, O and Q get their own wording, and
// any other byte is just called invalid.
TEST(DescribeInvalidVin, NamesLengthOrFirstOffendingCharacter) {
    struct Case {
        std::string vin, reason;
        const char* why;
    } cases[] = {
        {"A", "wrong length (1 chars; expected 11 or 17)", "one character"},
        {std::string(10, 'A'), "wrong length (10 chars; expected 11 or 17)", "one short of 11"},
        {std::string(12, 'A'), "wrong length (12 chars; expected 11 or 17)", "one over 11"},
        {std::string(18, 'A'), "wrong length (18 chars; expected 11 or 17)", "one over 17"},
        {std::string(100, 'A'), "wrong length (100 chars; expected 11 or 17)", "long"},
        {"AAOAAAAA-AAAAAAAA", "illegal character 'O' (I, O, Q not allowed in VINs)", "O before the hyphen"},
        {"AA-AAAAAOAAAAAAAA", "invalid character '-'", "hyphen before the O"},
        {"AAAAAAAAAAI", "illegal character 'I' (I, O, Q not allowed in VINs)", "I at the end of 11"},
        {"QAAAAAAAAAAAAAAAA", "illegal character 'Q' (I, O, Q not allowed in VINs)", "Q first"},
        {"AAAAAAAA AAAAAAAA", "invalid character ' '", "inner blank"},
        {std::string("AAAAAAAA\0AAAAAAAA", 17), std::string("invalid character '\0'", 21), "NUL byte"},
    };
    for (const Case& c : cases) EXPECT_EQ(describeInvalidVin(c.vin), c.reason) << c.why;
}

// A value starting with minus, equals, at, plus, tab, CR or LF gets an apostrophe guard in both
// formats. Only CSV encloses the value in double quotes, when it holds a comma, quote, CR or LF (a
// tab does not), and it doubles inner quotes. TSV instead turns tab, CR and LF into blanks and
// leaves quotes alone. The guard comes before enclosing, so +a,b becomes '+a,b inside quotes.
TEST(QuoteField, GuardsEnclosesAndCleansLikeTheWorkedExamples) {
    struct Case {
        std::string value, csv, tsv;
        const char* why;
    } cases[] = {
        {"-3AY", "'-3AY", "'-3AY", "leading minus"},
        {"=1+2", "'=1+2", "'=1+2", "leading equals"},
        {"@12", "'@12", "'@12", "leading at"},
        {"+1", "'+1", "'+1", "leading plus"},
        {"1-2", "1-2", "1-2", "minus not first"},
        {"a,b", "\"a,b\"", "a,b", "comma"},
        {"+a,b", "\"'+a,b\"", "'+a,b", "guard and comma"},
        {"5\"", "\"5\"\"\"", "5\"", "double quote doubled in CSV only"},
        {"\tX", "'\tX", "' X", "leading tab: guarded, not enclosed in CSV"},
        {"\nX", "\"'\nX\"", "' X", "leading line feed"},
        {"\rX", "\"'\rX\"", "' X", "leading carriage return"},
        {"A\tB", "A\tB", "A B", "inner tab"},
        {"A\rB", "\"A\rB\"", "A B", "inner carriage return"},
        {"A\nB", "\"A\nB\"", "A B", "inner line feed"},
        {"A\vB\x01", "A\vB\x01", "A\vB\x01", "other control characters stay"},
        {" -1", " -1", " -1", "a blank first is not guarded"},
        {"\"x\"", "\"\"\"x\"\"\"", "\"x\"", "quote first is not guarded"},
        {"\xe2\x80\x93", "\xe2\x80\x93", "\xe2\x80\x93", "UTF-8 passes unchanged"},
        {"", "", "", "empty is not enclosed"},
    };
    // Each value is checked with both separators, so one table pins both formats.
    for (const Case& c : cases) {
        EXPECT_EQ(quoteField(c.value, ','), c.csv) << c.why;
        EXPECT_EQ(quoteField(c.value, '\t'), c.tsv) << c.why;
    }
}

// For an invalid result, Make and Period are written empty and Status reads INVALID, while VIN and
// WMI are copied. Four separators before W plus the 37 after it give 42 fields, matching
// ColumnNames.
TEST(RowFields, InvalidResultBlanksMakeStatusColumnsOnly) {
    DecodeResult r;
    r.Period = "Invalid";
    r.VIN = "ABC";
    r.WMI = "W";  // copied even for an invalid result
    std::string row;
    appendRow(row, r, ',');
    EXPECT_EQ(row, "ABC,,INVALID,,W" + std::string(37, ','));
}

TEST(RowFields, FlagsAndCountsAreWrittenAsText) {
    DecodeResult r;
    r.Period = "BMW (ISO 3779)";
    r.VIN = "V";
    r.Make = "BMW";
    r.CheckDigitExpected = "X";
    r.CheckDigitStatus = "UNVERIFIED";
    r.YearAmbiguous = true;
    r.FluidVariants = 12;
    r.VpicRestraint = "R";
    std::string row;
    appendRow(row, r, '\t');
    // Counting separators: the 12 tabs after the period put X at field 15, UNVERIFIED at 16 and
    // yes at 19, which is YearAmbiguous. Then 21 more tabs put 12 at field 40 (FluidVariants) and
    // R at 41 (VpicRestraint).
    std::string expected = "V\tBMW\tOK\tBMW (ISO 3779)" + std::string(12, '\t') + "X\tUNVERIFIED\t\t\tyes" +
                           std::string(21, '\t') + "12\tR";
    EXPECT_EQ(row, expected);
    r.YearAmbiguous = false;
    r.FluidVariants = 1;
    row.clear();
    appendRow(row, r, '\t');
    // A false flag is written as the word no, not left empty.
    EXPECT_NE(row.find("\tno\t"), std::string::npos);
    EXPECT_EQ(row.substr(row.size() - 4), "\t1\tR");
    r.FluidVariants = -3;
    row.clear();
    appendRow(row, r, '\t');
    // A negative count leaves its field empty instead of printing the number.
    EXPECT_EQ(row.substr(row.size() - 3), "\t\tR");
}

// No name needs a guard or quoting, so a header row comes out the same in CSV and TSV.
TEST(ColumnNames, AreFortyTwoPlainNames) {
    EXPECT_STREQ(ColumnNames[0], "VIN");
    EXPECT_STREQ(ColumnNames[2], "Status");
    EXPECT_STREQ(ColumnNames[19], "YearAmbiguous");
    EXPECT_STREQ(ColumnNames[40], "FluidVariants");
    EXPECT_STREQ(ColumnNames[41], "VpicRestraint");
    for (const char* name : ColumnNames) {
        EXPECT_EQ(quoteField(name, ','), name);
        EXPECT_EQ(quoteField(name, '\t'), name);
    }
}

// The flag is set on every call, but the message is stored only while it is still empty, so the
// first non-empty text wins.
TEST(UsageErrorRecorder, KeepsTheFirstNonEmptyMessage) {
    bool flag = false;
    std::string message;
    UsageErrorRecorder record{flag, message};
    record("first");
    record("second");
    EXPECT_TRUE(flag);
    EXPECT_EQ(message, "first");

    bool flag2 = false;
    std::string message2;
    UsageErrorRecorder record2{flag2, message2};
    // An empty message still raises the flag and leaves room for a later text.
    record2("");
    EXPECT_TRUE(flag2);
    record2("later");
    EXPECT_EQ(message2, "later");
}

// Arguments are kept verbatim, so the blanks around vin stay. After --, the arguments -h and
// --strict become VINs instead of options, so ShowHelp and Strict stay false; the second - is not
// among the VINs.
TEST(ParseOptions, StopsAtTheFirstErrorAndKeepsArgumentsAsTyped) {
    const char* argv[] = {"prog", " vin ", "--year", "2001", "-", "--", "-h", "-", "--strict"};
    RunOptions o = parseOptions(9, argv);
    EXPECT_FALSE(o.UsageError);
    EXPECT_EQ(o.Year, 2001);
    EXPECT_TRUE(o.Batch);
    EXPECT_TRUE(o.EndOfOptions);
    EXPECT_FALSE(o.ShowHelp);
    EXPECT_FALSE(o.Strict);
    EXPECT_EQ(o.Vins, (std::vector<std::string>{" vin ", "-h", "--strict"}));

    // Parsing stops at -q. The earlier --format is already applied, and the trailing --year with
    // no value does not replace the message.
    const char* bad[] = {"prog", "--format", "tsv", "-q", "--year"};
    RunOptions b = parseOptions(5, bad);
    EXPECT_TRUE(b.UsageError);
    EXPECT_EQ(b.UsageErrorMessage, "unknown option '-q'");
    EXPECT_EQ(b.Format, OutputFormat::TSV);
}

}  // namespace
