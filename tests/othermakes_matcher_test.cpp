/*
 * These tests drive the decoder's pattern matcher, matchVpicPatterns and
 * matchVpicPatternsTwoYears, against packs built in memory from fixture images. Each test builds a
 * VpicImage of strings and key-indexed blocks and opens it through PackedDecoder. It then checks
 * the returned flag and the VpicResult's Found, Year and Elements. Together the tests cover how
 * keys are looked up, how year groups and pattern elements are chosen, the specificity rule that
 * picks each element's value, and how the block make is written. They also check that damaged
 * blocks, repeated walks and two-year walks give the same results as single first walks.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "othermakes_fixtures.h"

namespace {

using E = VpicElement;

// Strings of the test pattern packs: index i is "s<i>" unless named below.
std::vector<std::string> testStrings() {
    // Twenty strings, so assignment indexes up to 19 resolve. Per the make tests below, MakeId n
    // names string n-1: MakeId 1 gives "ACME", MakeId 2 gives the empty string 1, and MakeId 0
    // writes no make.
    std::vector<std::string> s;
    for (int i = 0; i < 20; ++i) s.push_back("s" + std::to_string(i));
    s[0] = "ACME";
    s[1] = "";
    return s;
}

// Element i of a pattern is compared with Subject[i], so the first element stands for VIN position
// 4 and index 5 for position 9, the check digit.
const std::string Subject = "ABCDEFGHJKLMNP";  // VIN positions 4-17

// A pack with one block under "WM1   " (and any further ones given).
struct MatcherPack {
    PackedDecoder P;
    // The extra blocks are appended after "WM1", so callers who pass more must keep the key order
    // the index needs.
    explicit MatcherPack(const VpicImageBlock& block, std::vector<VpicImageWmi> more = {}) {
        VpicImage image;
        image.Strings = testStrings();
        image.Wmis.push_back(wmiBlock("WM1", block));
        for (VpicImageWmi& w : more) image.Wmis.push_back(std::move(w));
        P.openVpic(buildVpicImage(image));
    }
    // Defaults to the "WM1" key and the fourteen-character Subject, so most tests only pick a
    // year.
    bool match(int32_t year, VpicResult& r, const std::string& key = "WM1", const std::string& subject = Subject) {
        return P.D.matchVpicPatterns(key, subject, year, r);
    }
};

// Builds a block with a single year group from..to; a bound of zero leaves that side open, as the
// year-bound test shows.
VpicImageBlock oneGroup(std::vector<VpicImagePattern> patterns, uint32_t makeId = 0, uint32_t from = 0,
                        uint32_t to = 0) {
    VpicImageBlock b;
    b.MakeId = makeId;
    b.Groups.push_back(VpicImageGroup{from, to, std::move(patterns)});
    return b;
}

TEST(VpicMatcher, PackNotLoadedFindsNothingAndLeavesTheResult) {
    // Neither load is called here, so the result must stay exactly as the caller left it, with
    // Year still at its default of 0.
    Decoder d;  // its view stays empty whatever the loader's flag says
    VpicResult r;
    r.Elements[E::Model] = "kept";
    EXPECT_FALSE(d.matchVpicPatterns("WM1", Subject, 2010, r));
    EXPECT_FALSE(r.Found);
    EXPECT_EQ(r.Year, 0);
    EXPECT_EQ(r.Elements[E::Model], "kept");
}

// The key is normalised to exactly six bytes before an exact lookup. A miss on a six-character key
// is final, with no second lookup under its first three characters.
TEST(VpicMatcher, KeyIsPaddedWithSpacesOrCutToSixAndNeverRetried) {
    VpicImage image;
    image.Strings = testStrings();
    // Index order: spaces sort below letters and digits.
    image.Wmis.push_back(wmiBlock("      ", oneGroup({pattern("", {{E::Model, 2}})})));
    image.Wmis.push_back(wmiBlock("AB    ", oneGroup({pattern("", {{E::Model, 3}})})));
    image.Wmis.push_back(wmiBlock("WM1   ", oneGroup({pattern("", {{E::Model, 4}})})));
    image.Wmis.push_back(wmiBlock("WM9ABC", oneGroup({pattern("", {{E::Model, 5}})})));
    PackedDecoder p;
    p.openVpic(buildVpicImage(image));
    struct Case {
        const char* key;
        bool found;
        const char* model;
        const char* why;
    } cases[] = {
        {"", true, "s2", "empty key is six spaces"},
        {"AB", true, "s3", "two characters and four spaces"},
        {"WM1", true, "s4", "WMI and three spaces"},
        {"WM1   ", true, "s4", "already six"},
        {"WM9ABC", true, "s5", "small-volume key"},
        {"WM9ABCDEF", true, "s5", "cut to the first six"},
        {"WM1XYZ", false, "", "six-character key absent: the WMI alone is not tried"},
        {"WM2", false, "", "between keys"},
        {"000", false, "", "below the first key"},
        {"ZZZ", false, "", "above the last key"},
        {"wm1", false, "", "no case folding"},
    };
    for (const Case& c : cases) {
        VpicResult r;
        // The returned flag, Found and the Model value must all agree, because a block without a
        // make can only be found through a matching assignment.
        EXPECT_EQ(p.D.matchVpicPatterns(c.key, Subject, 2010, r), c.found) << c.why;
        EXPECT_EQ(r.Found, c.found) << c.why;
        EXPECT_EQ(r.Elements[E::Model], c.model) << c.why;
    }
}

// Edge cases of the index search: with zero entries nothing is found, and with one entry only that
// key is found, whether the probe sorts below it or above it.
TEST(VpicMatcher, EmptyIndexAndOneEntryIndexFindOnlyTheirKeys) {
    {
        VpicImage image;
        image.Strings = testStrings();
        PackedDecoder p;
        p.openVpic(buildVpicImage(image));
        VpicResult r;
        EXPECT_FALSE(p.D.matchVpicPatterns("WM1", Subject, 2010, r));
    }
    MatcherPack m(oneGroup({pattern("", {{E::Model, 2}})}));
    VpicResult r;
    EXPECT_TRUE(m.match(2010, r));
    VpicResult below, above;
    EXPECT_FALSE(m.match(2010, below, "AAA"));
    EXPECT_FALSE(m.match(2010, above, "ZZZ"));
}

// Bounds are inclusive, zero means unbounded on that side, and a group whose from exceeds its to
// never applies. Year is written to the result only when the group applied.
TEST(VpicMatcher, YearGroupBoundsAreInclusiveAndZeroLeavesASideOpen) {
    struct Case {
        uint32_t from, to;
        int32_t year;
        bool applies;
        const char* why;
    } cases[] = {
        {2005, 0, 2004, false, "below an open-ended lower bound"},
        {2005, 0, 2005, true, "lower bound itself"},
        {2005, 0, 2039, true, "no upper bound"},
        {0, 1999, 1999, true, "upper bound itself"},
        {0, 1999, 2000, false, "above the upper bound"},
        {0, 1999, 1980, true, "no lower bound"},
        {0, 0, 1980, true, "both open"},
        {0, 0, 2039, true, "both open, late year"},
        {2000, 2000, 2000, true, "one-year group"},
        {2010, 2005, 2007, false, "from above to: no year"},
        {2010, 2005, 2010, false, "from above to: not even from"},
    };
    for (const Case& c : cases) {
        // The single-element pattern "A" matches the Subject's first character, so in each case
        // only the year bounds decide.
        MatcherPack m(oneGroup({pattern("A", {{E::Model, 2}})}, 0, c.from, c.to));
        VpicResult r;
        EXPECT_EQ(m.match(c.year, r), c.applies) << c.why;
        EXPECT_EQ(r.Found, c.applies) << c.why;
        EXPECT_EQ(r.Year, c.applies ? c.year : 0) << c.why;
        EXPECT_EQ(r.Elements[E::Model], c.applies ? "s2" : "") << c.why;
    }
}

// '.' matches any byte, a bracketed set matches any of its members, and every other element is a
// literal compared byte for byte. A pattern is shorter than or as long as the subject, or else it
// fails.
TEST(VpicMatcher, ElementsCompareWithPositionsFromFourOn) {
    struct Case {
        std::string elements;
        bool matches;
        const char* why;
    } cases[] = {
        {"", true, "no elements match any subject"},
        {"....", true, "any characters only"},
        {"ABCD", true, "literals at positions 4-7"},
        {"ABCE", false, "one literal differs"},
        {"abcd", false, "literals compare as bytes, no case folding"},
        {"...[XDY]", true, "set holding the character"},
        {"...[XY]", false, "set without the character"},
        {"...[]", false, "empty set matches nothing"},
        {"...[.D]", true, "a dot inside a set is a member, not a wildcard"},
        {".....|", false, "'|' against the check digit position never matches"},
        {"ABCDEFGHJKLMNP", true, "all fourteen positions"},
        {"ABCDEFGHJKLMNPQ", false, "fifteen elements exceed the subject"},
    };
    for (const Case& c : cases) {
        // The second pattern has no elements and assigns BodyClass, so whether or not the first
        // pattern matches, the walk must read past it and still apply the second.
        MatcherPack m(oneGroup({pattern(c.elements, {{E::Model, 2}}), pattern("", {{E::BodyClass, 3}})}));
        VpicResult r;
        EXPECT_TRUE(m.match(2010, r)) << c.why;  // the second pattern always applies
        EXPECT_EQ(r.Elements[E::Model], c.matches ? "s2" : "") << c.why;
        EXPECT_EQ(r.Elements[E::BodyClass], "s3") << c.why << ": the next pattern was still read";
    }
}

TEST(VpicMatcher, PatternLongerThanTheSubjectNeverMatchesAndTheWalkGoesOn) {
    // Ten elements against the nine-character subject cannot match. The following one-element
    // pattern must still be parsed and applied.
    MatcherPack m(oneGroup({pattern("ABCDEFGHJK", {{E::Model, 2}}), pattern("A", {{E::Trim, 3}})}));
    VpicResult r;
    EXPECT_TRUE(m.match(2010, r, "WM1", "ABCDEFGHJ"));  // nine characters
    EXPECT_EQ(r.Elements[E::Model], "");
    EXPECT_EQ(r.Elements[E::Trim], "s3");
}

// Specificity counts the literal and set elements of a matching pattern, and '.' counts zero. A
// later match replaces an element's value only with strictly greater specificity. For example,
// "ABC" (3), then "ABD." (fails at 'D' against 'C'), then "A.C" (2) leaves s2.
TEST(VpicMatcher, MostSpecificMatchWinsAndTheFirstKeepsATie) {
    // Specificities of the patterns in block order, and the value that stays.
    struct Case {
        std::vector<std::string> patterns;
        const char* model;
        const char* why;
    } cases[] = {
        {{"ABC", "ABD.", "A.C"}, "s2", "3, mismatch, 2: the first stays"},
        {{"ABC", "[AX]BC"}, "s2", "3 then 3 (a set counts like a literal): tie keeps the first"},
        {{"ABC", "ABCD"}, "s3", "3 then 4: the later replaces"},
        {{"ABC", "AB"}, "s2", "3 then 2: the later does not"},
        {{"....", ""}, "s2", "0 then 0: the first of the zero-specificity ones"},
        {{"", "A"}, "s3", "0 then 1"},
        {{"ABCD", "ABC", "ABCDE"}, "s4", "4, 3, 5: the last"},
    };
    for (const Case& c : cases) {
        std::vector<VpicImagePattern> ps;
        for (size_t i = 0; i < c.patterns.size(); ++i)
            ps.push_back(pattern(c.patterns[i], {{E::Model, static_cast<uint32_t>(2 + i)}}));
        MatcherPack m(oneGroup(ps));
        VpicResult r;
        EXPECT_TRUE(m.match(2010, r)) << c.why;
        EXPECT_EQ(r.Elements[E::Model], c.model) << c.why;
    }
}

// Each element keeps its own best match. Model: "AB"(2) s2, then "ABC"(3) s4 wins. Trim: "AB"(2)
// s3 beats "A"(1) s5. Series: "A"(1) s6 loses to "ABCD"(4), whose first Series assignment s7 ties
// with its second, so s7 stays.
TEST(VpicMatcher, ElementsAreChosenEachOnItsOwn) {
    MatcherPack m(oneGroup({
        pattern("AB", {{E::Model, 2}, {E::Trim, 3}}),
        pattern("ABC", {{E::Model, 4}}),
        pattern("A", {{E::Trim, 5}, {E::Series, 6}}),
        pattern("ABCD", {{E::Series, 7}, {E::Series, 8}}),  // one id twice: the first
    }));
    VpicResult r;
    EXPECT_TRUE(m.match(2010, r));
    EXPECT_EQ(r.Elements[E::Model], "s4");
    EXPECT_EQ(r.Elements[E::Trim], "s3");
    EXPECT_EQ(r.Elements[E::Series], "s7");
    EXPECT_EQ(r.Elements[E::BodyClass], "");
}

// Year groups are walked in block order and the specificity rule carries across them. At 2010 the
// Model tie at 2 keeps group one's s2, while Trim's 3 beats 2. At 2030 group one is out of range,
// and the third group's "ABCDE"(5) beats "AB"(2).
TEST(VpicMatcher, LaterYearGroupReplacesOnlyWithGreaterSpecificity) {
    VpicImageBlock b;
    b.Groups.push_back({2000, 2020, {pattern("AB", {{E::Model, 2}, {E::Trim, 3}})}});
    b.Groups.push_back({0, 0, {pattern("AB", {{E::Model, 4}}), pattern("ABC", {{E::Trim, 5}})}});
    b.Groups.push_back({2030, 0, {pattern("ABCDE", {{E::Model, 6}})}});  // other years
    MatcherPack m(b);
    VpicResult r;
    EXPECT_TRUE(m.match(2010, r));
    EXPECT_EQ(r.Elements[E::Model], "s2");  // tie: the first group's
    EXPECT_EQ(r.Elements[E::Trim], "s5");   // greater: the second group's
    VpicResult late;
    EXPECT_TRUE(m.match(2030, late));
    EXPECT_EQ(late.Elements[E::Model], "s6");
}

// The return value reports whether any assignment applied, while Found also counts a non-empty
// block make. Here "Z" fails on 'A', so the call returns false even though Found, Year and Make
// are set.
TEST(VpicMatcher, BlockMakeAloneIsFoundButNotApplied) {
    MatcherPack m(oneGroup({pattern("Z", {{E::Model, 2}})}, 1));  // MakeId 1: "ACME"
    VpicResult r;
    EXPECT_FALSE(m.match(2010, r));
    EXPECT_TRUE(r.Found);
    EXPECT_EQ(r.Year, 2010);
    EXPECT_EQ(r.Elements[E::Make], "ACME");
    EXPECT_EQ(r.Elements[E::Model], "");
}

// With MakeId 0 and no matching pattern, nothing in the result is touched.
TEST(VpicMatcher, NoMakeAndNoMatchLeavesTheMakeUnwritten) {
    MatcherPack m(oneGroup({pattern("Z", {{E::Model, 2}})}, 0));
    VpicResult r;
    r.Elements[E::Make] = "kept";
    EXPECT_FALSE(m.match(2010, r));
    EXPECT_FALSE(r.Found);
    EXPECT_EQ(r.Year, 0);
    EXPECT_EQ(r.Elements[E::Make], "kept");
}

// An empty make text still overwrites the caller's Make, but it does not set Found.
TEST(VpicMatcher, EmptyMakeTextIsWrittenButNotFound) {
    MatcherPack m(oneGroup({pattern("Z", {{E::Model, 2}})}, 2));  // string 1 is empty
    VpicResult r;
    r.Elements[E::Make] = "old";
    EXPECT_FALSE(m.match(2010, r));
    EXPECT_FALSE(r.Found);
    EXPECT_EQ(r.Elements[E::Make], "");
}

// A MakeId beyond the string table yields an empty Make instead of failing, and the match still
// succeeds through the Model assignment.
TEST(VpicMatcher, MakeIdOutsideTheStringsGivesAnEmptyMake) {
    MatcherPack m(oneGroup({pattern("A", {{E::Model, 2}})}, 500));
    VpicResult r;
    r.Elements[E::Make] = "old";
    EXPECT_TRUE(m.match(2010, r));
    EXPECT_TRUE(r.Found);  // through the assignment
    EXPECT_EQ(r.Elements[E::Make], "");
}

TEST(VpicMatcher, MatchingMakeAssignmentReplacesTheBlockMake) {
    // "...." matches with specificity 0, yet its Make assignment still replaces the block make
    // "ACME".
    MatcherPack m(oneGroup({pattern("....", {{E::Make, 9}})}, 1));
    VpicResult r;
    EXPECT_TRUE(m.match(2010, r));
    EXPECT_EQ(r.Elements[E::Make], "s9");
}

TEST(VpicMatcher, StringIndexOutsideTheTableAppliesAnEmptyValue) {
    // The out-of-table index applies an empty text with specificity 1, so the second pattern, with
    // specificity 0, cannot replace it and the caller's "old" is overwritten with "".
    MatcherPack m(oneGroup({pattern("A", {{E::Model, 7000}}), pattern("", {{E::Model, 2}})}));
    VpicResult r;
    r.Elements[E::Model] = "old";
    EXPECT_TRUE(m.match(2010, r));
    EXPECT_TRUE(r.Found);
    EXPECT_EQ(r.Elements[E::Model], "");  // the less specific second pattern does not replace it
}

TEST(VpicMatcher, ElementIdsAbove17AreReadAndIgnored) {
    // A multi-byte string index behind id 18 keeps the walk in step.
    MatcherPack m(oneGroup({pattern("A", {{18, 300}, {255, 70000}, {E::Model, 2}}), pattern("AB", {{E::Trim, 3}})}));
    VpicResult r;
    EXPECT_TRUE(m.match(2010, r));
    EXPECT_EQ(r.Elements[E::Model], "s2");
    EXPECT_EQ(r.Elements[E::Trim], "s3");
}

// A block with 4096 groups is walked, and one with 4097 is rejected before anything is written, so
// even the block's Make leaves "kept" in place.
TEST(VpicMatcher, GroupCountLimitIs4096) {
    for (uint32_t count : {4096u, 4097u}) {
        VpicImageBlock b;
        b.MakeId = 1;
        // count-1 groups for the year 1990 with no patterns, which never apply at 2010, followed
        // by one open group that matches.
        for (uint32_t i = 0; i + 1 < count; ++i) b.Groups.push_back({1990, 1990, {}});
        b.Groups.push_back({0, 0, {pattern("A", {{E::Model, 2}})}});
        MatcherPack m(b);
        VpicResult r;
        r.Elements[E::Make] = "kept";
        const bool walked = count == 4096;
        EXPECT_EQ(m.match(2010, r), walked) << count;
        EXPECT_EQ(r.Found, walked) << count;
        EXPECT_EQ(r.Elements[E::Make], walked ? "ACME" : "kept") << count;
        EXPECT_EQ(r.Elements[E::Model], walked ? "s2" : "") << count;
    }
}

// A pack whose one block is cut short after `keep` bytes: the pattern data
// then ends inside the block.
struct CutPack {
    // The block is encoded, cut to `keep` bytes, and stored as the raw data of the "WM1" entry, so
    // the index still points at the shortened data.
    PackedDecoder P;
    CutPack(const VpicImageBlock& block, size_t keep) {
        VpicImage image;
        image.Strings = testStrings();
        ImageBytes bytes = encodeVpicBlock(block);
        bytes.resize(keep);
        image.Wmis.push_back(VpicImageWmi{"WM1", bytes});
        P.openVpic(buildVpicImage(image));
    }
};

// The block is cut to each prefix length in turn. The Make is written once its first two bytes are
// read, and the call returns true only if a whole assignment applied before the damage. Found
// stays false and Year stays 0 whenever the data ends early, even though earlier assignments are
// kept.
TEST(VpicMatcher, WalkStopsInADamagedBlockKeepingWhatItApplied) {
    // MakeId 1, GroupCount 2; group 1: 0,0, one pattern "A" -> Model s2 (bytes
    // 2..11: from, to, count, n, 'A', m, id, index); group 2: 0,0, two
    // patterns: "[BX]" -> Trim s3, then "A" -> Series s4.
    VpicImageBlock b;
    b.MakeId = 1;
    b.Groups.push_back({0, 0, {pattern("A", {{E::Model, 2}})}});
    b.Groups.push_back({0, 0, {pattern(".[BX]", {{E::Trim, 3}}), pattern("A", {{E::Series, 4}})}});
    const size_t full = encodeVpicBlock(b).size();
    struct Case {
        size_t keep;
        bool returned;
        const char* model;
        const char* why;
    } cases[] = {
        {0, false, "", "no MakeId: nothing written"},
        {1, false, "", "no GroupCount: nothing written"},
        {4, false, "", "fewer than four bytes for the first group's years"},
        {6, false, "", "first PatternCount missing"},
        {8, false, "", "first pattern's element missing"},
        {9, false, "", "first AssignmentCount missing"},
        {10, false, "", "first assignment's id missing"},
        {11, false, "", "first assignment's string index missing"},
        {12, true, "s2", "second group's years missing"},
        {19, true, "s2", "second group's set element missing"},
        {20, true, "s2", "char set's count byte missing"},
        {22, true, "s2", "char set members run past the end"},
        {full - 1, true, "s2", "last string index missing"},
    };
    for (const Case& c : cases) {
        CutPack p(b, c.keep);
        VpicResult r;
        r.Elements[E::Make] = "kept";
        EXPECT_EQ(p.P.D.matchVpicPatterns("WM1", Subject, 2010, r), c.returned) << c.why;
        EXPECT_FALSE(r.Found) << c.why;
        EXPECT_EQ(r.Year, 0) << c.why;
        EXPECT_EQ(r.Elements[E::Model], c.model) << c.why;
        EXPECT_EQ(r.Elements[E::Make], c.keep >= 2 ? "ACME" : "kept") << c.why;
    }
    // The uncut block applies both groups. ".[BX]" matches 'B' at index 1, and Series comes from
    // the second group's "A".
    CutPack whole(b, full);
    VpicResult r;
    EXPECT_TRUE(whole.P.D.matchVpicPatterns("WM1", Subject, 2010, r));
    EXPECT_TRUE(r.Found);
    EXPECT_EQ(r.Elements[E::Trim], "s3");
    EXPECT_EQ(r.Elements[E::Series], "s4");
}

// Later walks of a block take its year groups from what the first walk
// learned; each must equal a first walk, also where the block is damaged.
TEST(VpicMatcher, RepeatedWalksOfOneBlockEqualFirstWalks) {
    // At 1995 only group one applies, at 2015 groups two and three apply, and at 2005 only group
    // three applies. Model s5 beats s2 only in years where "ABC" applies. The last pattern's
    // string index is the final byte, so full - 1 cuts only that byte.
    VpicImageBlock b;
    b.MakeId = 1;
    b.Groups.push_back({1990, 1999, {pattern("A", {{E::Model, 2}})}});
    b.Groups.push_back({2010, 2019, {pattern("AB", {{E::Series, 4}})}});
    b.Groups.push_back({2000, 0, {pattern("A", {{E::Trim, 3}}), pattern("ABC", {{E::Model, 5}})}});
    const size_t full = encodeVpicBlock(b).size();
    struct Case {
        int32_t year;
        bool found;
        const char* model;
        const char* series;
        const char* trim;
        const char* why;
    } wholeCases[] = {
        {1995, true, "s2", "", "", "first group only"},
        {2015, true, "s5", "s4", "s3", "second and third groups"},
        {2005, true, "s5", "", "s3", "third group only"},
        {1995, true, "s2", "", "", "first group again"},
    }, damagedCases[] = {
        // cut inside the third group's last pattern: what came before stays
        {1995, false, "s2", "", "", "third group does not apply, the walk still stops"},
        {2015, false, "", "s4", "s3", "third group applies up to the damage"},
        {1985, false, "", "", "", "no group applies"},
        {2015, false, "", "s4", "s3", "again after learning"},
    };
    for (size_t keep : {full, full - 1}) {
        CutPack reused(b, keep);
        // The damaged table is used for the cut pack, where Found must stay false in every case.
        for (const Case& c : keep == full ? wholeCases : damagedCases) {
            VpicResult again;
            // The reused pack is walked again, and its return value is not checked. Its result
            // must match a fresh pack's first walk for the same year.
            reused.P.D.matchVpicPatterns("WM1", Subject, c.year, again);
            CutPack fresh(b, keep);
            VpicResult first;
            const bool returned = fresh.P.D.matchVpicPatterns("WM1", Subject, c.year, first);
            VpicResult pair[2];
            bool applied[2] = {false, false};
            bool evidence[2] = {false, false};
            // Only slot 0 of the two-year walk is checked. 1980 fills the second slot.
            const int32_t years[2] = {c.year, 1980};
            // Its slot-0 result and applied flag must equal the single first walk's result and
            // return value.
            reused.P.D.matchVpicPatternsTwoYears("WM1", Subject, years, pair, applied, evidence);
            EXPECT_EQ(applied[0], returned) << c.why;
            for (const VpicResult* r : {&again, &first, &pair[0]}) {
                EXPECT_EQ(r->Found, c.found) << c.why;
                EXPECT_EQ(r->Elements[E::Make], "ACME") << c.why;
                EXPECT_EQ(r->Elements[E::Model], c.model) << c.why;
                EXPECT_EQ(r->Elements[E::Series], c.series) << c.why;
                EXPECT_EQ(r->Elements[E::Trim], c.trim) << c.why;
            }
        }
    }
}

TEST(VpicMatcher, OverlongVarintEndsTheWalk) {
    VpicImage image;
    image.Strings = testStrings();
    // MakeId 0, GroupCount 1, years 0/0, PatternCount as six continuation bytes.
    image.Wmis.push_back(VpicImageWmi{"WM1", {0x00, 0x01, 0, 0, 0, 0, 0x80, 0x80, 0x80, 0x80, 0x80, 0x01}});
    PackedDecoder p;
    p.openVpic(buildVpicImage(image));
    VpicResult r;
    EXPECT_FALSE(p.D.matchVpicPatterns("WM1", Subject, 2010, r));
    EXPECT_FALSE(r.Found);
}

// The overwritten u32 sits at IndexAt + 6 in the sole index entry, which this test reads as the
// block's data offset. It is set to the bulk data's length, one past its end. The lookup must then
// find nothing and must not write even the block's make.
TEST(VpicMatcher, DataOffsetPastThePatternDataFindsNothing) {
    VpicImage image;
    image.Strings = testStrings();
    image.Wmis.push_back(wmiBlock("WM1", oneGroup({pattern("", {{E::Model, 2}})}, 1)));
    BuiltImage built = buildVpicImage(image);
    putU32At(built.Bytes, built.IndexAt + 6, static_cast<uint32_t>(built.size() - built.BulkAt));
    PackedDecoder p;
    p.openVpic(std::move(built));
    VpicResult r;
    EXPECT_FALSE(p.D.matchVpicPatterns("WM1", Subject, 2010, r));
    EXPECT_FALSE(r.Found);
    EXPECT_EQ(r.Elements[E::Make], "");
}

// Each pair's two-year walk must equal two separate single-year walks: the same return value as
// applied[i], and the same Found, Year and Elements. The pairs cover both orders, the one-year
// group at 2016, and the open and closed bounds at 2009/2039 and 2010/1980.
TEST(VpicMatcher, TwoYearWalkEqualsTwoSingleWalks) {
    VpicImageBlock b;
    b.MakeId = 1;
    b.Groups.push_back({1980, 1999, {pattern("AB", {{E::Model, 2}}), pattern("A", {{E::Trim, 3}})}});
    b.Groups.push_back({2010, 0, {pattern("ABC", {{E::Model, 4}}), pattern("Z", {{E::Series, 5}})}});
    b.Groups.push_back({0, 0, {pattern("A..D", {{E::Model, 6}, {E::Series2, 7}})}});
    b.Groups.push_back({2016, 2016, {pattern("ABCDE", {{E::Trim2, 8}})}});
    const int32_t pairs[][2] = {{1985, 2015}, {2015, 1985}, {1986, 2016}, {2009, 2039}, {2010, 1980}};
    MatcherPack m(b);
    for (const auto& pair : pairs) {
        VpicResult both[2];
        // The flags are preset to true, so a flag the two-year call failed to clear would show up
        // whenever the single walk returns false.
        bool applied[2] = {true, true};
        bool evidence[2] = {true, true};
        m.P.D.matchVpicPatternsTwoYears("WM1", Subject, pair, both, applied, evidence);
        for (int i = 0; i < 2; ++i) {
            VpicResult single;
            EXPECT_EQ(m.match(pair[i], single), applied[i]) << pair[i];
            EXPECT_EQ(single.Found, both[i].Found) << pair[i];
            EXPECT_EQ(single.Year, both[i].Year) << pair[i];
            EXPECT_EQ(single.Elements, both[i].Elements) << pair[i];
        }
    }
}

}  // namespace
