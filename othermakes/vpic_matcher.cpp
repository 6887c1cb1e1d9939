// The vPIC pattern matcher: one binary search over the pattern pack's index
// and one forward pass over the key's block, read in place. Strings are made
// only for the assignments that win, once the walk is over.
#include <cstring>

#include "packs/readers.h"
#include "tables/decoder.h"

namespace {

constexpr uint32_t VpicKeySize = 6;
constexpr uint32_t VpicEntrySize = 10;
constexpr uint32_t VpicDataOffsetAt = 6;
constexpr uint32_t MaxGroupCount = 4096;
constexpr unsigned char KindAnyChar = 0x00;
constexpr unsigned char KindCharSet = 0x01;

// Key text cut or padded with spaces to the index's six bytes.
void makeVpicKey(std::string_view text, unsigned char key[VpicKeySize]) {
    for (uint32_t i = 0; i < VpicKeySize; ++i)
        key[i] = i < text.size() ? static_cast<unsigned char>(text[i]) : static_cast<unsigned char>(' ');
}

// Binary search of the index; on a hit, the block's offset in the pattern data.
bool findVpicBlock(const VpicPatternPackView& view, const unsigned char key[VpicKeySize], uint32_t& dataOffset) {
    if (!view.Loaded) return false;
    uint32_t lo = 0;
    uint32_t hi = view.WmiCount;
    while (lo < hi) {
        const uint32_t mid = lo + (hi - lo) / 2;
        const unsigned char* entry = view.WmiIndex + static_cast<uint64_t>(mid) * VpicEntrySize;
        const int order = std::memcmp(entry, key, VpicKeySize);
        if (order < 0) {
            lo = mid + 1;
        } else if (order > 0) {
            hi = mid;
        } else {
            dataOffset = readU32Le(entry, VpicDataOffsetAt);
            return true;
        }
    }
    return false;
}

// Most varints in a block are one byte; those are taken here without a call.
inline bool nextVarint(const unsigned char* data, uint32_t size, uint32_t& pos, uint32_t& value) {
    if (pos < size && data[pos] < 0x80) {
        value = data[pos++];
        return true;
    }
    return readVarint(data, size, pos, value);
}

// What one year's match holds while the block is walked.
struct YearState {
    int32_t Year = 0;
    bool Applies = false;
    bool Assigned = false;
    uint32_t ChosenMask = 0;
    int32_t Best[VpicElementCount];
    uint32_t Chosen[VpicElementCount];
};

// Walks the block at dataOffset for N model years at once; the bytes decide
// where a walk stops, the year only which assignments apply, so each year's
// outcome equals that of a walk of its own. False when the block's head could
// not be read (results untouched); otherwise returnValues[i] is the assigned
// flag of year i, and Found/Year are written only when the whole block was read.
template <int N>
bool walkVpicBlock(const Decoder& decoder, uint32_t dataOffset, std::string_view subject, const int32_t* years,
                   VpicResult* results, bool* returnValues) {
    const VpicPatternPackView& view = decoder.VpicPatterns;
    const unsigned char* data = view.Patterns;
    const uint32_t size = view.PatternsSize;
    const unsigned char* subjectBytes = reinterpret_cast<const unsigned char*>(subject.data());
    const size_t subjectSize = subject.size();

    uint32_t pos = dataOffset;
    uint32_t makeId = 0;
    uint32_t groupCount = 0;
    if (!nextVarint(data, size, pos, makeId)) return false;
    if (!nextVarint(data, size, pos, groupCount)) return false;
    if (groupCount > MaxGroupCount) return false;

    YearState state[N];
    for (int i = 0; i < N; ++i) {
        state[i].Year = years[i];
        for (uint32_t e = 0; e < VpicElementCount; ++e) state[i].Best[e] = -1;
    }

    // The block's make stands until a matching pattern assigns one (its
    // specificity -1 loses to any applied assignment).
    bool makeFlag = false;
    if (makeId != 0) {
        std::string make = decoder.getVpicString(makeId - 1);
        makeFlag = !make.empty();
        for (int i = 0; i < N; ++i) results[i].Elements[VpicElement::Make] = make;
    }

    bool complete = false;
    for (uint32_t group = 0;; ++group) {
        if (group == groupCount) {
            complete = true;
            break;
        }
        if (pos > size || size - pos < 4) break;
        const int32_t yearFrom = static_cast<int32_t>(data[pos] | data[pos + 1] << 8);
        const int32_t yearTo = static_cast<int32_t>(data[pos + 2] | data[pos + 3] << 8);
        pos += 4;
        uint32_t patternCount = 0;
        if (!nextVarint(data, size, pos, patternCount)) break;
        bool anyApplies = false;
        for (int i = 0; i < N; ++i) {
            const int32_t y = state[i].Year;
            state[i].Applies = (yearFrom == 0 || y >= yearFrom) && (yearTo == 0 || y <= yearTo);
            anyApplies |= state[i].Applies;
        }

        bool stopped = false;
        for (uint32_t pattern = 0; pattern < patternCount; ++pattern) {
            if (pos >= size) {
                stopped = true;
                break;
            }
            const uint32_t elementCount = data[pos++];
            bool candidate = anyApplies && subjectSize >= elementCount;
            int32_t specificity = 0;
            for (uint32_t l = 0; l < elementCount; ++l) {
                if (pos >= size) {
                    stopped = true;
                    break;
                }
                const unsigned char kind = data[pos++];
                if (kind == KindAnyChar) continue;
                if (kind == KindCharSet) {
                    if (pos >= size) {
                        stopped = true;
                        break;
                    }
                    const uint32_t members = data[pos++];
                    if (members > size - pos) {
                        stopped = true;
                        break;
                    }
                    if (candidate) {
                        ++specificity;
                        candidate = members != 0 && std::memchr(data + pos, subjectBytes[l], members) != nullptr;
                    }
                    pos += members;
                } else if (candidate) {
                    ++specificity;
                    candidate = subjectBytes[l] == kind;
                }
            }
            if (stopped || pos >= size) {
                stopped = true;
                break;
            }
            const uint32_t assignmentCount = data[pos++];
            for (uint32_t a = 0; a < assignmentCount; ++a) {
                if (pos >= size) {
                    stopped = true;
                    break;
                }
                const uint32_t elementId = data[pos++];
                uint32_t stringIndex = 0;
                if (!nextVarint(data, size, pos, stringIndex)) {
                    stopped = true;
                    break;
                }
                if (!candidate || elementId >= VpicElementCount) continue;
                for (int i = 0; i < N; ++i) {
                    YearState& s = state[i];
                    if (!s.Applies || specificity <= s.Best[elementId]) continue;
                    s.Best[elementId] = specificity;
                    s.Chosen[elementId] = stringIndex;
                    s.ChosenMask |= 1u << elementId;
                    s.Assigned = true;
                }
            }
            if (stopped) break;
        }
        if (stopped) break;
    }

    // The winners become strings now; a walk that stopped keeps them too.
    for (int i = 0; i < N; ++i) {
        const YearState& s = state[i];
        for (uint32_t e = 0; e < VpicElementCount; ++e)
            if (s.ChosenMask & (1u << e)) results[i].Elements[e] = decoder.getVpicString(s.Chosen[e]);
        if (complete && (makeFlag || s.Assigned)) {
            results[i].Found = true;
            results[i].Year = s.Year;
        }
        returnValues[i] = s.Assigned;
    }
    return true;
}

}  // namespace

bool Decoder::hasVpicBlock(std::string_view keyText) const {
    unsigned char key[VpicKeySize];
    makeVpicKey(keyText, key);
    uint32_t dataOffset = 0;
    return findVpicBlock(VpicPatterns, key, dataOffset);
}

bool Decoder::matchVpicPatterns(std::string_view keyText, std::string_view subject, int32_t year,
                                VpicResult& result) const {
    unsigned char key[VpicKeySize];
    makeVpicKey(keyText, key);
    uint32_t dataOffset = 0;
    if (!findVpicBlock(VpicPatterns, key, dataOffset)) return false;
    bool assigned = false;
    if (!walkVpicBlock<1>(*this, dataOffset, subject, &year, &result, &assigned)) return false;
    return assigned;
}

void Decoder::matchVpicPatternsTwoYears(std::string_view keyText, std::string_view subject, const int32_t years[2],
                                        VpicResult results[2], bool returnValues[2]) const {
    returnValues[0] = false;
    returnValues[1] = false;
    unsigned char key[VpicKeySize];
    makeVpicKey(keyText, key);
    uint32_t dataOffset = 0;
    if (!findVpicBlock(VpicPatterns, key, dataOffset)) return;
    walkVpicBlock<2>(*this, dataOffset, subject, years, results, returnValues);
}
