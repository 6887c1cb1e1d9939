// The matcher against a plain, position-by-position model of its rules, on
// random blocks and on every cut of them: the fast walk must give the same
// return value, Found, Year and elements wherever the data ends.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "othermakes_fixtures.h"

namespace {

struct ModelOutcome {
    bool Returned = false;
    VpicResult Result;
};

// The rules, read one byte at a time with the shared varint reader. With
// markLiteral, a pattern longer than five elements (the pack keeps those only
// for vPIC's check-digit mark at VIN position 9) matches nothing, as when the
// mark is read as the literal it is.
ModelOutcome modelMatch(const ImageBytes& block, const std::vector<std::string>& strings, const std::string& subject,
                        int32_t year, bool markLiteral = false) {
    ModelOutcome out;
    const unsigned char* data = block.data();
    const uint32_t size = static_cast<uint32_t>(block.size());
    uint32_t pos = 0;
    uint32_t makeId = 0, groupCount = 0;
    if (!readVarint(data, size, pos, makeId) || !readVarint(data, size, pos, groupCount) || groupCount > 4096)
        return out;
    auto text = [&](uint32_t i) { return i < strings.size() ? strings[i] : std::string(); };
    int32_t best[VpicElementCount];
    for (int32_t& b : best) b = -1;
    bool makeFlag = false, assigned = false;
    if (makeId != 0) {
        out.Result.Elements[VpicElement::Make] = text(makeId - 1);
        makeFlag = !out.Result.Elements[VpicElement::Make].empty();
    }
    for (uint32_t g = 0; g < groupCount; ++g) {
        if (pos + 4 > size) return out.Returned = assigned, out;
        const int32_t from = data[pos] | data[pos + 1] << 8, to = data[pos + 2] | data[pos + 3] << 8;
        pos += 4;
        uint32_t patterns = 0;
        if (!readVarint(data, size, pos, patterns)) return out.Returned = assigned, out;
        const bool applies = (from == 0 || year >= from) && (to == 0 || year <= to);
        for (uint32_t p = 0; p < patterns; ++p) {
            if (pos >= size) return out.Returned = assigned, out;
            const uint32_t n = data[pos++];
            bool candidate = applies && subject.size() >= n && !(markLiteral && n > 5);
            int32_t specificity = 0;
            for (uint32_t l = 0; l < n; ++l) {
                if (pos >= size) return out.Returned = assigned, out;
                const unsigned char kind = data[pos++];
                if (kind == 0) continue;
                if (kind == 1) {
                    if (pos >= size) return out.Returned = assigned, out;
                    const uint32_t k = data[pos++];
                    if (pos + k > size) return out.Returned = assigned, out;
                    bool hit = false;
                    for (uint32_t j = 0; j < k; ++j) hit |= data[pos + j] == static_cast<unsigned char>(subject[l]);
                    pos += k;
                    if (candidate) ++specificity, candidate = hit;
                } else if (candidate) {
                    ++specificity, candidate = kind == static_cast<unsigned char>(subject[l]);
                }
            }
            if (pos >= size) return out.Returned = assigned, out;
            const uint32_t m = data[pos++];
            for (uint32_t a = 0; a < m; ++a) {
                if (pos >= size) return out.Returned = assigned, out;
                const uint32_t id = data[pos++];
                uint32_t index = 0;
                if (!readVarint(data, size, pos, index)) return out.Returned = assigned, out;
                if (candidate && id < VpicElementCount && specificity > best[id]) {
                    best[id] = specificity;
                    out.Result.Elements[id] = text(index);
                    assigned = true;
                }
            }
        }
    }
    if (makeFlag || assigned) {
        out.Result.Found = true;
        out.Result.Year = year;
    }
    out.Returned = assigned;
    return out;
}

// A random block over a small alphabet so that patterns do match sometimes;
// string indexes up to 300 take two varint bytes, some sets are long.
VpicImageBlock randomBlock(std::mt19937& rng) {
    auto pick = [&](uint32_t n) { return static_cast<uint32_t>(rng() % n); };
    const std::string alphabet = "ABC1";
    VpicImageBlock b;
    b.MakeId = pick(3);
    const uint32_t groups = 1 + pick(12);
    for (uint32_t g = 0; g < groups; ++g) {
        VpicImageGroup group;
        group.YearFrom = pick(3) == 0 ? 0 : 1985 + pick(40);
        group.YearTo = pick(3) == 0 ? 0 : 1985 + pick(40);
        const uint32_t patterns = pick(12);
        for (uint32_t p = 0; p < patterns; ++p) {
            VpicImagePattern pattern;
            const uint32_t n = pick(8);
            for (uint32_t l = 0; l < n; ++l) {
                const uint32_t kind = pick(6);
                if (kind == 0) {
                    pattern.Elements.push_back(vpicAny());
                } else if (kind == 1) {
                    std::string members;
                    const uint32_t k = pick(4) == 0 ? 20 + pick(30) : pick(4);
                    for (uint32_t j = 0; j < k; ++j) members += alphabet[pick(4)];
                    pattern.Elements.push_back(vpicSet(members));
                } else {
                    pattern.Elements.push_back(vpicLiteral(alphabet[pick(4)]));
                }
            }
            const uint32_t m = pick(5);
            for (uint32_t a = 0; a < m; ++a)
                pattern.Assignments.push_back({pick(20), pick(4) == 0 ? 100 + pick(300) : pick(120)});
            group.Patterns.push_back(pattern);
        }
        b.Groups.push_back(group);
    }
    return b;
}

TEST(VpicMatcherModel, FastWalkAgreesWithThePlainRulesOnRandomAndCutBlocks) {
    std::mt19937 rng(20260315);
    std::vector<std::string> strings;
    for (int i = 0; i < 200; ++i) strings.push_back(i % 7 == 3 ? std::string() : "v" + std::to_string(i));
    const std::string subjects[] = {"ABC1ABC1ABC1AB", "AAAAAAAAAAAAAA", "1CBA1C", ""};
    const int32_t years[2] = {1995, 2025};
    int compared = 0, applied = 0, markOnly = 0;
    PackedDecoder p;  // one Decoder; each cut is opened into its view anew
    for (int round = 0; round < 40; ++round) {
        const ImageBytes full = encodeVpicBlock(randomBlock(rng));
        for (size_t keep = 0; keep <= full.size(); keep += (full.size() > 400 ? 7 : 1)) {
            ImageBytes cut(full.begin(), full.begin() + static_cast<long>(keep));
            VpicImage image;
            image.Strings = strings;
            image.Wmis.push_back(VpicImageWmi{"WM1", cut});
            p.openVpic(buildVpicImage(image));
            for (const std::string& subject : subjects) {
                VpicResult pair[2];
                bool twoYears[2] = {false, false};
                bool evidence[2] = {false, false};
                p.D.matchVpicPatternsTwoYears("WM1", subject, years, pair, twoYears, evidence);
                for (int y = 0; y < 2; ++y) {
                    const ModelOutcome want = modelMatch(cut, strings, subject, years[y]);
                    const bool literal = modelMatch(cut, strings, subject, years[y], true).Returned;
                    VpicResult single;
                    const bool returned = p.D.matchVpicPatterns("WM1", subject, years[y], single);
                    ASSERT_EQ(returned, want.Returned) << "round " << round << " cut " << keep;
                    ASSERT_EQ(single.Found, want.Result.Found) << "round " << round << " cut " << keep;
                    ASSERT_EQ(single.Year, want.Result.Year) << "round " << round << " cut " << keep;
                    ASSERT_EQ(single.Elements, want.Result.Elements) << "round " << round << " cut " << keep;
                    ASSERT_EQ(twoYears[y], want.Returned) << "two-year walk, round " << round << " cut " << keep;
                    ASSERT_EQ(evidence[y], literal) << "evidence, round " << round << " cut " << keep;
                    ASSERT_EQ(pair[y].Elements, want.Result.Elements) << "two-year walk, round " << round;
                    ASSERT_EQ(pair[y].Found, want.Result.Found) << "two-year walk, round " << round;
                    ++compared;
                    applied += want.Returned;
                    markOnly += want.Returned && !literal;
                }
            }
        }
    }
    EXPECT_GT(compared, 1000);
    EXPECT_GT(markOnly, 0);  // some walks apply only patterns that carry the mark
    EXPECT_GT(applied, compared / 10);  // the cases do exercise matching
}

// A block far longer than one pattern can be, cut near its end: the walk
// passes from reading without a test per byte to testing each read, and must
// still stop exactly where the plain rules stop, on its first and later walks.
TEST(VpicMatcherModel, LongBlockCutNearItsEndAgreesWithThePlainRules) {
    std::mt19937 rng(20261215);
    std::vector<std::string> strings;
    for (int i = 0; i < 200; ++i) strings.push_back("v" + std::to_string(i));
    VpicImageBlock block;
    block.MakeId = 1;
    while (block.Groups.size() < 1800) {
        VpicImageBlock more = randomBlock(rng);
        for (VpicImageGroup& g : more.Groups) block.Groups.push_back(std::move(g));
    }
    const ImageBytes full = encodeVpicBlock(block);
    ASSERT_GT(full.size(), 140000u);  // twice the most bytes one pattern can take
    const std::string subject = "ABC1ABC1ABC1AB";
    const int32_t years[2] = {1995, 2025};
    PackedDecoder p;
    int applied = 0;
    for (size_t back : {0, 1, 2, 3, 5, 8, 13, 40, 200, 5000, 70000}) {
        ImageBytes cut(full.begin(), full.end() - static_cast<long>(back));
        VpicImage image;
        image.Strings = strings;
        image.Wmis.push_back(VpicImageWmi{"WM1", cut});
        p.openVpic(buildVpicImage(image));
        for (int walk = 0; walk < 2; ++walk) {
            for (int y = 0; y < 2; ++y) {
                const ModelOutcome want = modelMatch(cut, strings, subject, years[y]);
                VpicResult got;
                ASSERT_EQ(p.D.matchVpicPatterns("WM1", subject, years[y], got), want.Returned) << back;
                ASSERT_EQ(got.Found, want.Result.Found) << back;
                ASSERT_EQ(got.Elements, want.Result.Elements) << back;
                applied += want.Returned;
            }
        }
    }
    EXPECT_GT(applied, 0);
}

}  // namespace
