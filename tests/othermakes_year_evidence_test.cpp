// The embedded pattern pack stores vPIC's check-digit mark (VIN position 9)
// as any character so that plant patterns match. The model year it settles
// must still be the one a pack with the mark read literally settles, and the
// plants must still come through.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "othermakes_fixtures.h"

namespace {

const std::string VinAlphabet = "ABCDEFGHJKLMNPRSTUVWXYZ0123456789";
const std::string YearCodes = "ABCDEFGHJKLMNPRSTVWXY123456789";

// VINs of real vehicles (and of real-looking prefixes with a made-up serial).
const char* const RealVins[] = {
    "1HGCM82633A004352", "5YJ3E1EA2KF317000", "JN1AZ4EH7DM430111", "JHMCM56557C404453", "JTDKB20U793123456",
    "WDBRF61J21F123456", "3FAHP0HA0AR123456", "NM0LS6E40E1123456", "1N4AL3AP7FC123456", "4T1BF1FK5CU123456",
    "2T1BURHE0EC123456", "JTDKN3DU5A0123456", "1G1ZD5ST0GF123456", "3VWD17AJ5EM123456", "KMHD84LF5EU123456",
    "KNDJP3A55F7123456", "JM1BL1SG5A1123456", "JF1GPAA65D8123456", "1C4RJFAG5FC123456", "2HGFB2F58H1234567",
    "19XFC2F5XGE123456", "5NPE24AF5FH123456", "WDDGF4HB5DR123456", "1G1JC5SH5C4123456", "3N1AB7AP5HY123456",
};

// A pattern element as the characters it admits; empty admits any.
using AdmittedChars = std::string;

struct BlockSample {
    std::string Key;                              // six bytes as in the index
    std::vector<std::vector<AdmittedChars>> Picks;  // a few of its patterns
};

// Walks every block of a VPD1 pattern area, byte by byte: patches element 5
// of each pattern longer than five elements (the mark, stored as any
// character) to the literal '|' in `patched`, and keeps two random patterns
// of each block. False when the area is not what the walk expects.
bool walkAndPatch(const VpicPatternPackView& view, std::vector<unsigned char>& patched, size_t patternsAt,
                  std::mt19937& rng, std::vector<BlockSample>& samples, uint32_t& marks) {
    const unsigned char* data = view.Patterns;
    const uint32_t size = view.PatternsSize;
    uint32_t pos = 0;
    for (uint32_t b = 0; b < view.WmiCount; ++b) {
        BlockSample sample;
        sample.Key.assign(reinterpret_cast<const char*>(view.WmiIndex) + static_cast<size_t>(b) * 10, 6);
        if (readU32Le(view.WmiIndex + static_cast<size_t>(b) * 10, 6) != pos) return false;
        uint32_t makeId = 0, groups = 0, seen = 0;
        if (!readVarint(data, size, pos, makeId) || !readVarint(data, size, pos, groups)) return false;
        for (uint32_t g = 0; g < groups; ++g) {
            if (size - pos < 4) return false;
            pos += 4;
            uint32_t patterns = 0;
            if (!readVarint(data, size, pos, patterns)) return false;
            for (uint32_t p = 0; p < patterns; ++p) {
                if (pos >= size) return false;
                const uint32_t n = data[pos++];
                std::vector<AdmittedChars> elements;
                for (uint32_t l = 0; l < n; ++l) {
                    if (pos >= size) return false;
                    const unsigned char kind = data[pos];
                    if (l == 5) {
                        if (kind != 0x00) return false;  // the mark is stored as any character
                        patched[patternsAt + pos] = '|';
                        ++marks;
                    }
                    ++pos;
                    if (kind == 0x00) {
                        elements.emplace_back();
                    } else if (kind == 0x01) {
                        if (pos >= size || size - pos - 1 < data[pos]) return false;
                        const uint32_t k = data[pos++];
                        elements.emplace_back(reinterpret_cast<const char*>(data + pos), k);
                        pos += k;
                    } else {
                        elements.emplace_back(1, static_cast<char>(kind));
                    }
                }
                if (pos >= size) return false;
                const uint32_t m = data[pos++];
                for (uint32_t a = 0; a < m; ++a) {
                    uint32_t index = 0;
                    if (pos >= size) return false;
                    ++pos;
                    if (!readVarint(data, size, pos, index)) return false;
                }
                if (n == 0 || n > 14) continue;
                // Reservoir of two: every pattern of the block is as likely.
                ++seen;
                if (sample.Picks.size() < 2) {
                    sample.Picks.push_back(std::move(elements));
                } else if (rng() % seen < 2) {
                    sample.Picks[rng() % 2] = std::move(elements);
                }
            }
        }
        samples.push_back(std::move(sample));
    }
    return pos == size;
}

char pick(std::mt19937& rng, const std::string& from) { return from[rng() % from.size()]; }

// A VIN for a block: positions 4-17 random, or drawn from one of its patterns
// where that admits VIN characters; position 10 always a model-year code, so
// that the year is open to the 30-year cycle; a six-character key gives
// positions 12-14.
std::string vinFor(const BlockSample& s, const std::vector<AdmittedChars>* pattern, std::mt19937& rng) {
    std::string vin = s.Key.substr(0, 3);
    for (size_t l = 0; l < 14; ++l) {
        std::string admits;
        if (pattern && l < pattern->size())
            for (char c : (*pattern)[l])
                if (VinAlphabet.find(c) != std::string::npos) admits += c;
        if (l == 6) {
            std::string years;
            for (char c : admits)
                if (YearCodes.find(c) != std::string::npos) years += c;
            vin += pick(rng, years.empty() ? YearCodes : years);
        } else {
            vin += pick(rng, admits.empty() ? VinAlphabet : admits);
        }
    }
    if (s.Key[3] != ' ') vin.replace(11, 3, s.Key.substr(3, 3));
    return vin;
}

TEST(VpicYearEvidence, YearIsTheOneThePackWithTheMarkReadLiterallySettlesAndPlantsStay) {
    EmbeddedDecoder embedded;
    ASSERT_TRUE(embedded.Wmi && embedded.Vpic) << "an embedded pack does not load";
    const VpicPatternPackView& view = embedded.D.VpicPatterns;

    std::vector<unsigned char> literal(qv_pack_vpic_patterns, qv_pack_vpic_patterns + VpicPatternsPackSize);
    std::mt19937 rng(20261215);
    std::vector<BlockSample> samples;
    uint32_t marks = 0;
    ASSERT_TRUE(walkAndPatch(view, literal, static_cast<size_t>(view.Patterns - qv_pack_vpic_patterns), rng, samples,
                             marks));
    EXPECT_GT(marks, 10000u);
    EmbeddedDecoder literalPack(literal.data(), VpicPatternsPackSize);
    ASSERT_TRUE(literalPack.Wmi && literalPack.Vpic);

    std::vector<std::string> vins(std::begin(RealVins), std::end(RealVins));
    for (const BlockSample& s : samples) {
        vins.push_back(vinFor(s, nullptr, rng));
        for (const std::vector<AdmittedChars>& elements : s.Picks) vins.push_back(vinFor(s, &elements, rng));
    }

    int withYear = 0, settledByVpic = 0, plantsOnlyWithTheMark = 0;
    for (const std::string& vin : vins) {
        const DecodeResult got = embedded.D.decodeVin(vin, 0);
        const DecodeResult want = literalPack.D.decodeVin(vin, 0);
        ASSERT_EQ(got.ModelYear, want.ModelYear) << vin;
        ASSERT_EQ(got.YearAmbiguous, want.YearAmbiguous) << vin;
        const bool decodedYear = !got.ModelYear.empty() && got.ModelYear[0] >= '1' && got.ModelYear[0] <= '2';
        if (got.Period != "17-char (structural decode)" || !decodedYear) continue;
        ++withYear;
        settledByVpic += !got.YearAmbiguous;
        plantsOnlyWithTheMark += !got.VpicPlant.empty() && want.VpicPlant.empty();
        // The members are those of a plain match for the year the step chose.
        const DecodeResult chosen = embedded.D.decodeVin(vin, std::stoi(got.ModelYear.substr(0, 4)));
        ASSERT_EQ(got.VpicPlant, chosen.VpicPlant) << vin;
        ASSERT_EQ(got.VpicModel, chosen.VpicModel) << vin;
    }
    EXPECT_GT(settledByVpic, withYear / 10) << "the step does settle years";
    EXPECT_GT(plantsOnlyWithTheMark, 1000) << "plants of the mark patterns reach the record";
}

TEST(VpicYearEvidence, RealVinsSettleTheirYearAndKeepTheirPlant) {
    EmbeddedDecoder e;
    ASSERT_TRUE(e.Wmi && e.Vpic) << "an embedded pack does not load";
    struct Case {
        const char* vin;
        const char* year;
        const char* plant;
    } cases[] = {
        {"1HGCM82633A004352", "2003 (resolved via vPIC schema window)", "MARYSVILLE, OHIO, UNITED STATES (USA)"},
        {"JTDKB20U793123456", "2009 (resolved via vPIC schema window)", "TOYOTA CITY, AICHI, JAPAN"},
        {"WDBRF61J21F123456", "2001 (resolved via vPIC schema window)", "BREMEN, GERMANY"},
    };
    for (const Case& c : cases) {
        const DecodeResult r = e.D.decodeVin(c.vin, 0);
        EXPECT_EQ(r.ModelYear, c.year) << c.vin;
        EXPECT_FALSE(r.YearAmbiguous) << c.vin;
        EXPECT_EQ(r.VpicPlant, c.plant) << c.vin;
        EXPECT_EQ(r.Plant_Desc, std::string(c.plant) + " [vPIC]") << c.vin;
    }
}

}  // namespace
