// Production month and werk of a VIN from the range pack: a binary search
// over the 12-byte type-code records, then one forward walk over the type
// code's delta-coded ranges.
#include "bmw/production_range.h"

#include <cstring>

#include "packs/readers.h"

namespace {

// Each index record is 12 bytes. The first four are the type code, compared with memcmp. Bytes 4-7
// hold the little-endian offset of the code's entries in the range area, and bytes 8-11 hold the
// entry count.
const uint32_t IndexRecordSize = 12;
// With FlagStart an entry stores its own start plant and serial; without it, the entry begins one
// serial past the previous entry's end, at that entry's end plant.
const unsigned char FlagStart = 1;
// With FlagWerk an entry stores a new werk index byte, which also holds for later entries until
// another entry sets one.
const unsigned char FlagWerk = 2;
// With FlagEnd an entry stores its end plant and serial; without it, a varint length is added to
// the start on the same plant.
const unsigned char FlagEnd = 4;

unsigned char upperAscii(unsigned char c) { return (c >= 'a' && c <= 'z') ? static_cast<unsigned char>(c - 'a' + 'A') : c; }

// One entry's byte, read only while it lies inside the area.
bool readByte(const unsigned char* data, uint32_t size, uint32_t& position, unsigned char& out) {
    if (position >= size) return false;
    out = data[position];
    ++position;
    return true;
}

// Zigzag: 0, 1, 2, 3, 4 stand for 0, -1, +1, -2, +2.
int64_t unzigzag(uint32_t stored) {
    // Worked: stored 3 gives 1 ^ -1 = -2; stored 4 gives 2 ^ 0 = +2.
    return static_cast<int64_t>(stored >> 1) ^ -static_cast<int64_t>(stored & 1u);
}

}  // namespace

Decoder::ProductionRange findProductionRange(const BmwRangePackView& view, std::string_view typeCode, char plant,
                                             uint32_t serial, bool& typeCodeFound) {
    Decoder::ProductionRange found;
    typeCodeFound = false;
    if (!view.Loaded || typeCode.size() != 4) return found;

    // Half-open binary search over [low, high); it needs the index sorted by its four bytes in
    // memcmp order, so a lower-case type code never matches upper-case records.
    uint32_t low = 0;
    uint32_t high = view.TypeCodeCount;
    const unsigned char* record = nullptr;
    while (low < high) {
        const uint32_t middle = low + (high - low) / 2;
        const unsigned char* candidate = view.TypeCodeIndex + static_cast<size_t>(middle) * IndexRecordSize;
        const int order = std::memcmp(candidate, typeCode.data(), 4);
        if (order == 0) {
            record = candidate;
            break;
        }
        if (order < 0) {
            low = middle + 1;
        } else {
            high = middle;
        }
    }
    if (record == nullptr) return found;
    typeCodeFound = true;

    const uint32_t dataOffset = readU32Le(record, 4);
    const uint32_t rangeCount = readU32Le(record, 8);
    // An offset equal to RangesSize passes this check, but the first readByte then fails and
    // nothing is found.
    if (dataOffset > view.RangesSize) return found;

    const unsigned char* data = view.Ranges;
    const uint32_t size = view.RangesSize;
    const unsigned char wanted = upperAscii(static_cast<unsigned char>(plant));
    uint32_t position = dataOffset;
    bool havePrevious = false;
    unsigned char previousEndPlant = 0;
    uint64_t previousEnd = 0;
    // The werk index and the date code carry from entry to entry, and the date code is a running
    // sum of deltas. Each entry's values therefore depend on every entry before it, so the walk
    // must start at the type code's first entry.
    unsigned werkIndex = 0;
    int64_t dateCode = 0;

    // Every entry takes at least two bytes, so the walk ends within the area
    // whatever the stored count says.
    for (uint32_t i = 0; i < rangeCount; ++i) {
        unsigned char flags = 0;
        if (!readByte(data, size, position, flags)) return found;

        unsigned char startPlant = 0;
        uint64_t start = 0;
        if (flags & FlagStart) {
            uint32_t value = 0;
            if (!readByte(data, size, position, startPlant)) return found;
            if (!readVarint(data, size, position, value)) return found;
            start = value;
        } else {
            if (!havePrevious) return found;
            startPlant = previousEndPlant;
            start = previousEnd + 1;
        }

        unsigned char endPlant = startPlant;
        uint64_t end = 0;
        if (flags & FlagEnd) {
            uint32_t value = 0;
            if (!readByte(data, size, position, endPlant)) return found;
            if (!readVarint(data, size, position, value)) return found;
            end = value;
        } else {
            uint32_t length = 0;
            if (!readVarint(data, size, position, length)) return found;
            end = start + length;
        }

        if (flags & FlagWerk) {
            unsigned char index = 0;
            if (!readByte(data, size, position, index)) return found;
            werkIndex = index;
        }

        uint32_t delta = 0;
        if (!readVarint(data, size, position, delta)) return found;
        dateCode += unzigzag(delta);

        // The previous end is recorded before the plant filter, so an entry without FlagStart
        // continues from the entry just read, even when that entry was for another plant.
        havePrevious = true;
        previousEndPlant = endPlant;
        previousEnd = end;

        // Entries are sorted by plant letter, then start serial.
        if (startPlant > wanted) return found;
        if (startPlant < wanted) continue;
        // Because ranges are sorted, a serial below this start cannot lie in any later range of
        // the same plant.
        if (serial < start) return found;
        // Only a range ending on the wanted plant can match. A range that starts on it but ends at
        // another plant letter is passed over, and the walk goes on.
        if (endPlant == wanted && serial <= end) {
            found.Found = true;
            // The date code packs (year - 1900) * 13 + month. For example, 1567 gives 1567 / 13 =
            // 120, so 2020, and 1567 % 13 = 7, so month 7. A remainder of 0 is outside 1-12, so
            // the caller shows it as month unknown.
            found.Year = dateCode / 13 + 1900;
            found.Month = static_cast<int32_t>(dateCode % 13);
            // A werk index outside the name list leaves Werk empty, and the caller then omits the
            // werk.
            if (werkIndex < view.Werks.size()) found.Werk = view.Werks[werkIndex];
            return found;
        }
    }
    return found;
}

// TypeCodeFound is cleared before loading, so a failed load or a missing code leaves it false.
// applyProductionDate reads it after this call to decide whether to add its note.
Decoder::ProductionRange Decoder::lookupProductionRange(const std::string& typeCode, char plant, uint32_t serial) {
    BmwRanges.TypeCodeFound = false;
    loadBmwRanges();
    bool typeCodeFound = false;
    ProductionRange found = findProductionRange(BmwRanges, typeCode, plant, serial, typeCodeFound);
    BmwRanges.TypeCodeFound = typeCodeFound;
    return found;
}
