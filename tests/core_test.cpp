/*
 * These tests pin the VIN syntax check, the check-digit computation and verdict, model-year
 * decoding, make detection and the decodeVin dispatcher. Each test builds its own Decoder and adds
 * the WMIs it relies on with insertFirst. decodeVin rejects bad syntax first. It then sends
 * 11-character VINs to the 1980 Ford scheme, BMW and Ford WMIs to their decoders, and other VINs
 * to a structural decode. The check-digit and asserted-year steps take effect only on 17-character
 * VINs.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/vin_core.h"
#include "tables/decoder.h"

namespace {

// Seventeen zeros with one character replaced (1-based position).
std::string zerosWith(size_t pos, char c) {
    std::string v(17, '0');
    // pos is 1-based, so pos 1 writes index 0; it must lie in 1 to 17.
    v[pos - 1] = c;
    return v;
}

// Position 7 is the letter E and position 10 is F, which by the ModelYear cases decodes to 2015.
// The check digit 6 matches a weighted sum of 369.
const std::string Ford1999 = "1FTEW1E86FFA12345";

// Only syntax is judged here. Small i, o and q pass because only the capitals are refused, while
// blanks, punctuation, NUL and bytes above 0x7F fail.
TEST(VinSyntax, AcceptsOnly11Or17LettersAndDigitsWithoutCapitalIOQ) {
    struct Case {
        std::string vin;
        bool valid;
        const char* why;
    } cases[] = {
        {"", false, "empty"},
        {std::string(10, 'A'), false, "10 characters"},
        {std::string(11, 'A'), true, "11 characters"},
        {std::string(12, 'A'), false, "12 characters"},
        {std::string(16, 'A'), false, "16 characters"},
        {Ford1999, true, "17 characters"},
        {std::string(18, 'A'), false, "18 characters"},
        {std::string(17, '0'), true, "check digit and year not judged here"},
        {"IFTEW1E86FFA12345", false, "I first"},
        {"1FTEW1E86FFA1234O", false, "O last"},
        {"1FTEW1E86QFA12345", false, "Q inside"},
        {"F15HKA1234I", false, "I last of 11"},
        {"1ftew1e86ffa12345", true, "lower case"},
        {"1ftew1e86ffa1234i", true, "small i passes"},
        {"1FTEW1E86FFA1234o", true, "small o passes"},
        {"1FTEW1E86FFA1234q", true, "small q passes"},
        {" 1FTEW1E86FFA1234", false, "leading space"},
        {"1FTEW1E86FFA1234 ", false, "16 valid and a space"},
        {" 1FTEW1E86FFA12345", false, "18 by a leading space"},
        {"1FTEW1E8-FFA12345", false, "hyphen"},
        {"1FTEW1E8.FFA12345", false, "dot"},
        {std::string("1FTEW1E8\0FFA12345", 17), false, "NUL"},
        {"1FTEW1E8\x80" "FFA12345", false, "byte 0x80"},
        {"1FTEW1E8\xff" "FFA12345", false, "byte 0xFF"},
        {"1FTEW1E\xc3\xa9" "FFA12345", false, "two-byte UTF-8 letter"},
    };
    for (const Case& c : cases) EXPECT_EQ(isValidVinFormat(c.vin), c.valid) << c.why;
}

// The expected digit is the weighted sum modulo 11, with a remainder of 10 written as X: 369 =
// 33×11 + 6 gives '6', and 801 = 72×11 + 9 gives '9'. Any character with no value, including a
// lower-case letter at position 9, gives '?'. On a mismatch the verdict is FAIL when position 1 is
// 1, 5 or L, and UNVERIFIED when it is 0, 6, W or l.
TEST(CheckDigit, ComputedDigitAndVerdictFollowTheWeightedSum) {
    struct Case {
        std::string vin;
        char expected;
        const char* status;
        const char* why;
    } cases[] = {
        {"1FTEW1E86FFA12345", '6', "PASS", "sum 369"},
        {"WBA3A5C53DF602812", '3', "PASS", "sum 333"},
        {"1FDXW36P5HEB12345", '4', "FAIL", "sum 400, North American"},
        {"WBA3A5C54DF602812", '3', "UNVERIFIED", "position 9 weighs nothing"},
        {std::string(17, '0'), '0', "PASS", "sum 0"},
        {zerosWith(9, '1'), '0', "UNVERIFIED", "position 1 is 0"},
        {zerosWith(1, '5'), '7', "FAIL", "sum 40, 5 is required"},
        {zerosWith(1, '6'), '4', "UNVERIFIED", "sum 48, 6 is optional"},
        {zerosWith(1, 'L'), '2', "FAIL", "sum 24, China"},
        {[] { std::string v = zerosWith(8, '1'); v[8] = 'X'; return v; }(), 'X', "PASS", "remainder 10"},
        {std::string(17, '9'), '9', "PASS", "largest sum 801"},
        {"1ftew1e86ffa12345", '?', "FAIL", "lower case has no value"},
        {zerosWith(1, 'l'), '?', "UNVERIFIED", "small l is not L"},
        {zerosWith(9, 'x'), '?', "UNVERIFIED", "position 9 valued too"},
    };
    // applyCheckDigit stores the computed character as a one-character string, so '?' also lands
    // in CheckDigitExpected.
    for (const Case& c : cases) {
        EXPECT_EQ(computeCheckDigit(c.vin), c.expected) << c.why;
        DecodeResult r;
        applyCheckDigit(r, c.vin);
        EXPECT_EQ(r.CheckDigitExpected, std::string(1, c.expected)) << c.why;
        EXPECT_EQ(r.CheckDigitStatus, c.status) << c.why;
    }
}

// Wrong lengths and bytes that are not letters or digits must yield '?'. judgeCheckDigit is only
// called on the same inputs; its result is not checked.
TEST(CheckDigit, SafeOnAnyLengthAndBytes) {
    for (const std::string& vin : {std::string(), std::string("1F"), std::string(16, '1'), std::string(40, '1'),
                                   std::string(17, '\xff'), std::string(17, '\0')}) {
        EXPECT_EQ(computeCheckDigit(vin), '?');
        (void)judgeCheckDigit(vin, '?');
    }
    // An 11-character VIN resets stale check-digit fields to empty and NA rather than leaving
    // PASS.
    DecodeResult r;
    r.CheckDigitExpected = "7";
    r.CheckDigitStatus = "PASS";
    applyCheckDigit(r, "F15HKA12345");
    EXPECT_EQ(r.CheckDigitExpected, "");
    EXPECT_EQ(r.CheckDigitStatus, "NA");
}

// Position 7 picks the cycle: a digit or the byte 0xC3 gives 1980-2009, and an upper- or
// lower-case letter gives 2010-2039. An unknown position 10 code (U, Z, 0, small a) returns empty
// text and overwrites the starting 1995 with 0.
TEST(ModelYear, Position7ChoosesTheCycleAndPosition10TheYear) {
    Decoder d;
    struct Case {
        char p7;
        char p10;
        const char* text;
        int32_t year;
    } cases[] = {
        {'1', 'A', "1980", 1980}, {'C', 'A', "2010", 2010}, {'1', 'Y', "2000", 2000}, {'C', 'Y', "2030", 2030},
        {'1', '1', "2001", 2001}, {'C', '1', "2031", 2031}, {'1', '9', "2009", 2009}, {'C', '9', "2039", 2039},
        {'1', 'U', "", 0},        {'C', 'Z', "", 0},        {'1', '0', "", 0},        {'c', 'A', "2010", 2010},
        {'1', 'a', "", 0},        {'\xc3', 'A', "1980", 1980},
    };
    for (const Case& c : cases) {
        std::string vin = "1FTEW1E86FFA12345";
        vin[6] = c.p7;
        vin[9] = c.p10;
        int32_t year = 1995;
        EXPECT_EQ(d.decodeModelYear(vin, year), c.text) << c.p7 << c.p10;
        EXPECT_EQ(year, c.year) << c.p7 << c.p10;
    }
    int32_t year = 1995;
    EXPECT_EQ(d.decodeModelYear("F15HKA12345", year), "");
    EXPECT_EQ(year, 0);
}

// A year is consistent only if it is one of the two years its position 10 code stands for, 30
// apart, whatever position 7 holds. Unknown codes and year 0 never match, while the empty, 11- and
// 18-character VINs accept any year.
TEST(AssertedYear, ConsistentExactlyWithTheTwoYearsOfTheCode) {
    Decoder d;
    struct Case {
        char p10;
        int32_t year;
        bool consistent;
    } cases[] = {
        {'A', 1980, true},  {'A', 2010, true},  {'A', 1981, false}, {'A', 2011, false}, {'A', 1979, false},
        {'A', 2040, false}, {'9', 2009, true},  {'9', 2039, true},  {'Y', 2000, true},  {'Y', 2030, true},
        {'1', 2001, true},  {'1', 2031, true},  {'S', 1995, true},  {'S', 2025, true},  {'S', 1996, false},
        {'0', 1980, false}, {'U', 2010, false}, {'Z', 1990, false}, {'a', 1980, false}, {'A', 0, false},
    };
    for (const Case& c : cases) {
        for (char p7 : {'1', 'C'}) {
            std::string vin = "1FTEW1E86FFA12345";
            vin[6] = p7;
            vin[9] = c.p10;
            EXPECT_EQ(d.isYearConsistent(vin, c.year), c.consistent) << c.p10 << " " << c.year << " p7 " << p7;
        }
    }
    for (const std::string& other : {std::string(), std::string("F15HKA12345"), std::string(18, 'A')}) {
        EXPECT_TRUE(d.isYearConsistent(other, 2040));
        EXPECT_TRUE(d.isYearConsistent(other, 0));
    }
}

// The step copies the position 10 code, replaces an ambiguous year with the asserted one and
// clears the flag. It does nothing when YearFromOption is already set, when the year is 0 or when
// the VIN has 11 characters. It does not test consistency, so 1999 is written over code F.
TEST(AssertedYear, StepWritesTheYearUnlessTheDecoderAlreadyDid) {
    DecodeResult r;
    r.ModelYear = "1985 or 2015";
    r.YearAmbiguous = true;
    applyAssertedYear(r, Ford1999, 2015);
    EXPECT_EQ(r.ModelYearCode, "F");
    EXPECT_EQ(r.ModelYear, "2015");
    EXPECT_FALSE(r.YearAmbiguous);
    EXPECT_TRUE(r.YearFromOption);

    DecodeResult already;
    already.ModelYear = "kept";
    already.YearFromOption = true;
    applyAssertedYear(already, Ford1999, 2015);
    EXPECT_EQ(already.ModelYear, "kept");

    DecodeResult untouched;
    applyAssertedYear(untouched, Ford1999, 0);
    applyAssertedYear(untouched, "F15HKA12345", 2015);
    EXPECT_EQ(untouched.ModelYear, "");
    EXPECT_FALSE(untouched.YearFromOption);

    DecodeResult contradicted;
    applyAssertedYear(contradicted, Ford1999, 1999);  // the caller's check, not the step's
    EXPECT_EQ(contradicted.ModelYear, "1999");
}

// 11 characters return Ford before any table is read, and BMW WMIs are checked before Ford ones.
// Only the presence of the first three characters in a table counts, and lower-case WMIs match
// nothing.
TEST(MakeDetection, LengthThenBmwThenFordTableThenRegistryForOneF) {
    Decoder d;
    d.BmwGroupWmis.insertFirst("WBA", "BMW AG");
    d.FordWmis.insertFirst("1FT", "Ford Motor Company");
    d.FordWmis.insertFirst("9ZZ", "Some other name");
    EXPECT_EQ(d.detectMake("WBAHKA12345"), "Ford");       // 11 characters: always Ford
    EXPECT_EQ(d.detectMake("WBA3A5C53DF602812"), "BMW");
    EXPECT_EQ(d.detectMake("1FTEW1E86FFA12345"), "Ford");
    EXPECT_EQ(d.detectMake("9ZZEW1E86FFA12345"), "Ford");  // presence decides, not the value
    EXPECT_EQ(d.detectMake("2HGEW1E86FFA12345"), "Unknown");
    EXPECT_EQ(d.detectMake("1GTEW1E86FFA12345"), "Unknown");
    EXPECT_EQ(d.detectMake("wbA3A5C53DF602812"), "Unknown");
}

// Bad syntax returns a record with only Period and VIN set. The asserted 2015 is ignored, and Make
// keeps its default Ford.
TEST(Dispatch, InvalidVinKeepsEveryDefaultButPeriodAndVin) {
    Decoder d;
    for (const std::string& vin : {std::string(), std::string(16, '1'), std::string("1FTEW1E86OFA12345")}) {
        DecodeResult r = d.decodeVin(vin, 2015);
        EXPECT_EQ(r.Period, "Invalid");
        EXPECT_EQ(r.VIN, vin);
        EXPECT_EQ(r.Make, "Ford");
        EXPECT_EQ(r.CheckDigitExpected, "");
        EXPECT_EQ(r.CheckDigitStatus, "NA");
        EXPECT_EQ(r.ModelYear, "");
        EXPECT_FALSE(r.YearFromOption);
        EXPECT_EQ(r.WMI, "");
    }
}

// An asserted year picks the scheme: 1981-1986 the first, 1987-1998 the second, and anything else,
// including 1980, the 1999 scheme. Without one, the decoded position 10 year decides: with 1 at
// position 7, B is 1981 and W is 1998, while A gives 1980 and unknown codes fall to 1999+. A
// letter at position 7 moves every code into 2010-2039, hence 1999+.
TEST(Dispatch, FordSchemeFollowsAssertedYearElsePosition10) {
    Decoder d;
    d.FordWmis.insertFirst("1FT", "Ford");
    const std::string p1981 = "1981-1986", p1987 = "1987-1996 (including 1997-98 F250 HD and F350)", p1999 = "1999+";
    struct Case {
        char p7;
        char p10;
        int32_t asserted;
        const std::string& period;
    } cases[] = {
        {'1', 'F', 1980, p1999}, {'1', 'F', 1981, p1981}, {'1', 'F', 1986, p1981}, {'1', 'F', 1987, p1987},
        {'1', 'F', 1996, p1987}, {'1', 'F', 1997, p1987}, {'1', 'F', 1998, p1987}, {'1', 'F', 1999, p1999},
        {'1', 'F', 2039, p1999}, {'1', 'B', 0, p1981},    {'1', 'G', 0, p1981},    {'1', 'H', 0, p1987},
        {'1', 'W', 0, p1987},    {'1', 'A', 0, p1999},    {'1', 'X', 0, p1999},    {'1', '9', 0, p1999},
        {'1', 'U', 0, p1999},    {'1', 'Z', 0, p1999},    {'1', '0', 0, p1999},    {'C', 'H', 0, p1999},
        {'C', 'B', 0, p1999},
    };
    for (const Case& c : cases) {
        std::string vin = "1FTEW1E86FFA12345";
        vin[6] = c.p7;
        vin[9] = c.p10;
        DecodeResult r = d.decodeVin(vin, c.asserted);
        EXPECT_EQ(r.Period, c.period) << vin << " " << c.asserted;
        EXPECT_EQ(r.Make, "Ford") << vin;
        EXPECT_FALSE(r.CheckDigitExpected.empty()) << vin;
        EXPECT_EQ(r.YearFromOption, c.asserted != 0) << vin;
        if (c.asserted != 0) {
            EXPECT_EQ(r.ModelYear, std::to_string(c.asserted)) << vin;
        }
    }
}

// Even with a BMW WMI and an asserted year, 11 characters mean the 1980 Ford scheme, with no check
// digit and no option year.
TEST(Dispatch, ElevenCharacterVinIsFord1980AndIgnoresTheAssertedYear) {
    Decoder d;
    d.BmwGroupWmis.insertFirst("WBA", "BMW AG");
    DecodeResult r = d.decodeVin("WBAHKA12345", 2015);
    EXPECT_EQ(r.Period, "1980");
    EXPECT_EQ(r.Make, "Ford");
    EXPECT_EQ(r.CheckDigitStatus, "NA");
    EXPECT_EQ(r.CheckDigitExpected, "");
    EXPECT_FALSE(r.YearFromOption);
}

// The asserted 2013 is written even though the check digit differs; W at position 1 keeps the
// mismatch UNVERIFIED.
TEST(Dispatch, OtherMakesAndBmwKeepTheirMakeAndGetCheckDigitAndYear) {
    Decoder d;
    d.BmwGroupWmis.insertFirst("WBA", "BMW AG");
    DecodeResult bmw = d.decodeVin("WBA3A5C54DF602812", 2013);
    EXPECT_EQ(bmw.Period, "BMW (ISO 3779)");
    EXPECT_EQ(bmw.CheckDigitExpected, "3");
    EXPECT_EQ(bmw.CheckDigitStatus, "UNVERIFIED");
    EXPECT_EQ(bmw.ModelYear, "2013");
    EXPECT_TRUE(bmw.YearFromOption);

    DecodeResult lower = d.decodeVin("wba3a5c53df602812", 0);  // no case folding: not BMW
    EXPECT_EQ(lower.Period, "17-char (structural decode)");
    EXPECT_EQ(lower.CheckDigitExpected, "?");
    EXPECT_EQ(lower.CheckDigitStatus, "UNVERIFIED");
}

// Move assignment must overwrite every member: the five-line vector becomes three lines, and a
// Note the source never set ends up empty.
TEST(DecodeResultRecord, DefaultsAndMoveReplaceEveryMember) {
    DecodeResult fresh;
    EXPECT_EQ(fresh.Make, "Ford");
    EXPECT_EQ(fresh.CheckDigitStatus, "NA");
    EXPECT_EQ(fresh.Period, "");
    EXPECT_EQ(fresh.ProductionYearMonth, 0);
    EXPECT_EQ(fresh.FluidVariants, 0);
    EXPECT_FALSE(fresh.YearAmbiguous || fresh.EquipmentMultiName || fresh.YearFromOption);
    EXPECT_TRUE(fresh.FluidVariantLines.empty());

    DecodeResult source;
    source.FluidVariantLines = {"a", "b", "c"};
    source.FluidVariants = 3;
    source.YearFromOption = true;
    source.Make = "BMW";
    DecodeResult target;
    target.FluidVariantLines = {"1", "2", "3", "4", "5"};
    target.Note = "old";
    target = std::move(source);
    EXPECT_EQ(target.FluidVariantLines, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(target.FluidVariants, 3);
    EXPECT_TRUE(target.YearFromOption);
    EXPECT_EQ(target.Make, "BMW");
    EXPECT_EQ(target.Note, "");
}

// Only an optional minus followed by decimal digits within the int32_t range is accepted. Leading
// blanks, a lone minus, stray letters and overflow return false.
TEST(Conversions, ParseInt32NeverThrowsAndRejectsJunk) {
    struct Case {
        const char* text;
        bool ok;
        int32_t value;
    } cases[] = {
        {"2015", true, 2015},        {"0", true, 0},           {"-5", true, -5},
        {"", false, 0},              {"-", false, 0},          {"20a5", false, 0},
        {" 2015", false, 0},         {"2147483647", true, 2147483647}, {"2147483648", false, 0},
        {"-2147483648", true, INT32_MIN}, {"99999999999999999999", false, 0},
    };
    for (const Case& c : cases) {
        int32_t v = 0;
        EXPECT_EQ(parseInt32(c.text, v), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(v, c.value) << c.text;
        }
    }
}

}  // namespace
