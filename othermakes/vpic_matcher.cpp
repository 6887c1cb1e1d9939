// The vPIC pattern matcher: one binary search over the pattern pack's index
// and one forward pass over the key's block, read in place. The first walk of
// a block notes where its year groups begin; later walks read only the groups
// whose years apply. Strings are made only for the assignments that win, once
// the walk is over.
#include <algorithm>
#include <cstring>
#include <vector>

#include "packs/readers.h"
#include "tables/decoder.h"

namespace {

constexpr uint32_t VpicKeySize = 6;
constexpr uint32_t VpicEntrySize = 10;
constexpr uint32_t VpicDataOffsetAt = 6;
constexpr uint32_t MaxGroupCount = 4096;
constexpr unsigned char KindAnyChar = 0x00;
constexpr unsigned char KindCharSet = 0x01;
// Element 5 faces VIN position 9, the check digit. The pack's generator keeps
// a pattern longer than five elements only when vPIC wrote its check-digit
// mark there, stored as any character so that the plant and year patterns
// behind it still match. Such a pattern is no evidence for a model year: read
// literally, the mark matches no VIN.
constexpr uint32_t MarkElement = 5;

// Key text cut or padded with spaces to the index's six bytes.
void makeVpicKey(std::string_view text, unsigned char key[VpicKeySize]) {
    for (uint32_t i = 0; i < VpicKeySize; ++i)
        key[i] = i < text.size() ? static_cast<unsigned char>(text[i]) : static_cast<unsigned char>(' ');
}

// Binary search of the index; on a hit, the block's offset in the pattern data
// and the entry's number.
bool findVpicBlock(const VpicPatternPackView& view, const unsigned char key[VpicKeySize], uint32_t& dataOffset,
                   uint32_t& entryAt) {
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
            entryAt = mid;
            return true;
        }
    }
    return false;
}

// The walk's cursor over the pattern data: a pointer, the area's end, and the
// area itself for the shared varint reader. Every read first compares with End.
struct Cursor {
    const unsigned char* At;
    const unsigned char* End;
    const unsigned char* Data;
    uint32_t Size;

    bool atEnd() const { return At >= End; }
    uint32_t left() const { return static_cast<uint32_t>(End - At); }

    // readVarint, unrolled for the common case of five or more bytes left
    // (string indexes run to three bytes); near the end the shared reader
    // decides, so both give the same answer.
    bool varint(uint32_t& value) {
        if (End - At >= 5) {
            uint32_t b = At[0];
            if (b < 0x80) {
                value = b;
                At += 1;
                return true;
            }
            uint32_t v = b & 0x7Fu;
            b = At[1];
            v |= (b & 0x7Fu) << 7;
            if (b < 0x80) {
                value = v;
                At += 2;
                return true;
            }
            b = At[2];
            v |= (b & 0x7Fu) << 14;
            if (b < 0x80) {
                value = v;
                At += 3;
                return true;
            }
            b = At[3];
            v |= (b & 0x7Fu) << 21;
            if (b < 0x80) {
                value = v;
                At += 4;
                return true;
            }
            b = At[4];
            v |= (b & 0x7Fu) << 28;  // only four payload bits fit
            value = v;
            At += 5;
            return b < 0x80;
        }
        uint32_t pos = static_cast<uint32_t>(At - Data);
        const bool ok = readVarint(Data, Size, pos, value);
        At = Data + pos;
        return ok;
    }
};

// Passes one varint as readVarint would read it: false when the area ends
// first or the fifth byte still has its continuation bit.
inline bool skipVarint(const unsigned char*& at, const unsigned char* end) {
    for (int taken = 0; taken < 5; ++taken) {
        if (at >= end) return false;
        if (*at++ < 0x80) return true;
    }
    return false;
}

// The most bytes one pattern can take: its two counts, 255 sets of 255
// members and 255 assignments with five-byte string indexes. With that many
// bytes left no read of the pattern can pass the end, so the pattern is parsed
// without a test per byte; only near the end of the data is each read tested.
constexpr uint32_t MaxPatternBytes = 1 + 255 * (2 + 255) + 1 + 255 * (1 + 5);

// Passes the rest of a pattern from element `l` on: the elements, then the
// assignments. False where the walk has to stop (only when Checked).
template <bool Checked>
bool skipPatternRest(const unsigned char*& at, const unsigned char* end, uint32_t l, uint32_t elementCount) {
    for (; l < elementCount; ++l) {
        if (Checked && at >= end) return false;
        if (*at++ != KindCharSet) continue;
        if (Checked && at >= end) return false;
        const uint32_t members = *at++;
        if (Checked && members > static_cast<size_t>(end - at)) return false;
        at += members;
    }
    if (Checked && at >= end) return false;
    const uint32_t assignmentCount = *at++;
    for (uint32_t a = 0; a < assignmentCount; ++a) {
        if (Checked && at >= end) return false;
        ++at;  // element id
        if (!skipVarint(at, end)) return false;
    }
    return true;
}

// Passes one pattern.
template <bool Checked>
bool skipPattern(const unsigned char*& at, const unsigned char* end) {
    if (Checked && at >= end) return false;
    const uint32_t elementCount = *at++;
    return skipPatternRest<Checked>(at, end, 0, elementCount);
}

// Parses `count` patterns of a group that applies to no year asked for.
// False where the walk has to stop. The cursor is kept in a local.
bool skipPatterns(Cursor& c, uint32_t count) {
    const unsigned char* at = c.At;
    const unsigned char* const end = c.End;
    for (uint32_t i = 0; i < count; ++i) {
        if (static_cast<size_t>(end - at) >= MaxPatternBytes) {
            skipPattern<false>(at, end);
        } else if (!skipPattern<true>(at, end)) {
            return false;
        }
    }
    c.At = at;
    return true;
}

// What one year's match holds while the block is walked.
struct YearState {
    int32_t Year = 0;
    bool Assigned = false;
    // An assignment of a pattern without the check-digit mark matched,
    // whatever its specificity: the assigned flag of a walk that reads the
    // mark literally.
    bool Evidence = false;
    uint32_t ChosenMask = 0;
    int32_t Best[VpicElementCount];
    uint32_t Chosen[VpicElementCount];
};

// Parses one pattern of a group that applies to the years in applyMask (bit
// i: year i), applying its assignments when it matches in full. False where
// the walk has to stop (only when Checked). Most patterns fail on an early
// element; their rest is only passed.
template <int N, bool Checked>
bool matchPattern(Cursor& c, unsigned applyMask, const unsigned char* subject, size_t subjectSize,
                  YearState* state) {
    if (Checked && c.atEnd()) return false;
    const uint32_t elementCount = *c.At++;
    if (subjectSize < elementCount) return skipPatternRest<Checked>(c.At, c.End, 0, elementCount);
    int32_t specificity = 0;
    for (uint32_t l = 0; l < elementCount; ++l) {
        if (Checked && c.atEnd()) return false;
        const unsigned char kind = *c.At++;
        if (kind == KindAnyChar) continue;
        bool hit;
        if (kind == KindCharSet) {
            if (Checked && c.atEnd()) return false;
            const uint32_t members = *c.At++;
            if (Checked && members > c.left()) return false;
            hit = members != 0 && std::memchr(c.At, subject[l], members) != nullptr;
            c.At += members;
        } else {
            hit = subject[l] == kind;
        }
        if (!hit) return skipPatternRest<Checked>(c.At, c.End, l + 1, elementCount);
        ++specificity;
    }
    if (Checked && c.atEnd()) return false;
    const bool evidence = elementCount <= MarkElement;
    const uint32_t assignmentCount = *c.At++;
    for (uint32_t a = 0; a < assignmentCount; ++a) {
        if (Checked && c.atEnd()) return false;
        const uint32_t elementId = *c.At++;
        uint32_t stringIndex = 0;
        if (!c.varint(stringIndex)) return false;
        if (elementId >= VpicElementCount) continue;
        for (int y = 0; y < N; ++y) {
            YearState& s = state[y];
            if (!(applyMask & (1u << y))) continue;
            if (evidence) s.Evidence = true;
            if (specificity <= s.Best[elementId]) continue;
            s.Best[elementId] = specificity;
            s.Chosen[elementId] = stringIndex;
            s.ChosenMask |= 1u << elementId;
            s.Assigned = true;
        }
    }
    return true;
}

// Parses `count` patterns of a group that applies to the years in applyMask.
// False where the walk has to stop.
template <int N>
bool matchPatterns(Cursor& c, uint32_t count, unsigned applyMask, const unsigned char* subject, size_t subjectSize,
                   YearState* state) {
    for (uint32_t i = 0; i < count; ++i) {
        const bool ok = c.left() >= MaxPatternBytes
                            ? matchPattern<N, false>(c, applyMask, subject, subjectSize, state)
                            : matchPattern<N, true>(c, applyMask, subject, subjectSize, state);
        if (!ok) return false;
    }
    return true;
}

// Bit i set when the group's years take in year i.
template <int N>
unsigned yearMask(const YearState* state, int32_t yearFrom, int32_t yearTo) {
    unsigned mask = 0;
    for (int i = 0; i < N; ++i) {
        const int32_t y = state[i].Year;
        if ((yearFrom == 0 || y >= yearFrom) && (yearTo == 0 || y <= yearTo)) mask |= 1u << i;
    }
    return mask;
}

// Reads year groups `group` .. groupCount - 1 from the cursor, matching those
// that apply and parsing the others. False where the walk has to stop; the
// cursor then stands on the start of the group that stopped it. With `learned`,
// each group read to its end is appended there.
template <int N>
bool walkGroups(Cursor& c, uint32_t group, uint32_t groupCount, const unsigned char* subject, size_t subjectSize,
                YearState* state, std::vector<VpicIndexedGroup>* learned) {
    for (; group < groupCount; ++group) {
        const unsigned char* const groupStart = c.At;
        if (c.left() < 4) return false;
        const uint16_t yearFrom = static_cast<uint16_t>(c.At[0] | c.At[1] << 8);
        const uint16_t yearTo = static_cast<uint16_t>(c.At[2] | c.At[3] << 8);
        c.At += 4;
        uint32_t patternCount = 0;
        if (!c.varint(patternCount)) {
            c.At = groupStart;
            return false;
        }
        const uint32_t patternsAt = static_cast<uint32_t>(c.At - c.Data);
        const unsigned applyMask = yearMask<N>(state, yearFrom, yearTo);
        const bool ok = applyMask ? matchPatterns<N>(c, patternCount, applyMask, subject, subjectSize, state)
                                  : skipPatterns(c, patternCount);
        if (!ok) {
            c.At = groupStart;
            return false;
        }
        if (learned) learned->push_back({yearFrom, yearTo, patternsAt, patternCount});
    }
    return true;
}

// Walks the block of index entry `entry` (at dataOffset) for N model years at
// once; the bytes decide where a walk stops, the year only which assignments
// apply, so each year's outcome equals that of a walk of its own. False when the block's head could
// not be read (results untouched); otherwise returnValues[i] is the assigned
// flag of year i, evidence[i] (when given) that flag with the check-digit mark
// read literally, and Found/Year are written only when the whole block was read.
template <int N>
bool walkVpicBlock(const Decoder& decoder, uint32_t entry, uint32_t dataOffset, std::string_view subject,
                   const int32_t* years, VpicResult* results, bool* returnValues, bool* evidence) {
    const VpicPatternPackView& view = decoder.VpicPatterns;
    const unsigned char* subjectBytes = reinterpret_cast<const unsigned char*>(subject.data());
    const size_t subjectSize = subject.size();

    // A DataOffset past the end is not tested on its own: the first read fails.
    const uint32_t start = dataOffset < view.PatternsSize ? dataOffset : view.PatternsSize;
    Cursor c{view.Patterns + start, view.Patterns + view.PatternsSize, view.Patterns, view.PatternsSize};
    uint32_t makeId = 0;
    uint32_t groupCount = 0;
    if (!c.varint(makeId)) return false;
    if (!c.varint(groupCount)) return false;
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

    // Groups known from an earlier walk of this block are visited straight
    // from the index: those of other years are not read at all, and those that
    // apply are matched from their first pattern. Their parse succeeded before
    // and depends on no year or subject, so it succeeds again.
    VpicGroupIndex& index = decoder.VpicGroups;
    const auto known = index.Blocks.find(entry);
    bool complete = true;
    uint32_t group = 0;
    if (known != index.Blocks.end()) {
        const VpicIndexedBlock& block = known->second;
        const VpicIndexedGroup* g = index.Groups.data() + block.FirstGroup;
        const uint32_t knownGroups = std::min(block.GroupCount, groupCount);
        for (; group < knownGroups; ++group, ++g) {
            const unsigned applyMask = yearMask<N>(state, g->YearFrom, g->YearTo);
            if (!applyMask) continue;
            c.At = c.Data + g->PatternsAt;
            if (!matchPatterns<N>(c, g->PatternCount, applyMask, subjectBytes, subjectSize, state)) {
                complete = false;
                break;
            }
        }
        // A block whose walk stopped: read on from the group that stopped it,
        // as the walk that learned the block did, to stop in the same place.
        if (complete && group < groupCount) {
            c.At = c.Data + block.StopAt;
            complete = walkGroups<N>(c, group, groupCount, subjectBytes, subjectSize, state, nullptr);
        }
    } else {
        // First walk of the block: the groups are recorded as they are read.
        VpicIndexedBlock block;
        block.FirstGroup = static_cast<uint32_t>(index.Groups.size());
        complete = walkGroups<N>(c, 0, groupCount, subjectBytes, subjectSize, state, &index.Groups);
        block.GroupCount = static_cast<uint32_t>(index.Groups.size()) - block.FirstGroup;
        block.StopAt = static_cast<uint32_t>(c.At - c.Data);
        index.Blocks.emplace(entry, block);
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
        if (evidence) evidence[i] = s.Evidence;
    }
    return true;
}

// The group index belongs to the view it was learned from; a view that now
// shows other areas starts it afresh.
void syncGroupIndex(const VpicPatternPackView& view, VpicGroupIndex& index) {
    if (index.Patterns == view.Patterns && index.PatternsSize == view.PatternsSize &&
        index.WmiIndex == view.WmiIndex && index.WmiCount == view.WmiCount)
        return;
    index = VpicGroupIndex{};
    index.Patterns = view.Patterns;
    index.PatternsSize = view.PatternsSize;
    index.WmiIndex = view.WmiIndex;
    index.WmiCount = view.WmiCount;
}

}  // namespace

void Decoder::forgetVpicGroupIndex() const { VpicGroups = VpicGroupIndex{}; }

bool Decoder::hasVpicBlock(std::string_view keyText) const {
    unsigned char key[VpicKeySize];
    makeVpicKey(keyText, key);
    uint32_t dataOffset = 0;
    uint32_t entry = 0;
    return findVpicBlock(VpicPatterns, key, dataOffset, entry);
}

bool Decoder::matchVpicPatterns(std::string_view keyText, std::string_view subject, int32_t year,
                                VpicResult& result) const {
    unsigned char key[VpicKeySize];
    makeVpicKey(keyText, key);
    uint32_t dataOffset = 0;
    uint32_t entry = 0;
    if (!findVpicBlock(VpicPatterns, key, dataOffset, entry)) return false;
    syncGroupIndex(VpicPatterns, VpicGroups);
    bool assigned = false;
    if (!walkVpicBlock<1>(*this, entry, dataOffset, subject, &year, &result, &assigned, nullptr)) return false;
    return assigned;
}

void Decoder::matchVpicPatternsTwoYears(std::string_view keyText, std::string_view subject, const int32_t years[2],
                                        VpicResult results[2], bool returnValues[2], bool evidence[2]) const {
    returnValues[0] = returnValues[1] = false;
    evidence[0] = evidence[1] = false;
    unsigned char key[VpicKeySize];
    makeVpicKey(keyText, key);
    uint32_t dataOffset = 0;
    uint32_t entry = 0;
    if (!findVpicBlock(VpicPatterns, key, dataOffset, entry)) return;
    syncGroupIndex(VpicPatterns, VpicGroups);
    walkVpicBlock<2>(*this, entry, dataOffset, subject, years, results, returnValues, evidence);
}
