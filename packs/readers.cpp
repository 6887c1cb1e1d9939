// Integer and string-table readers shared by the pack loaders and lookups.
#include "packs/readers.h"

// Low byte first: bytes 01 02 00 00 give 0x0201 = 513.
uint32_t readU32Le(const unsigned char* data, uint32_t offset) {
    return static_cast<uint32_t>(data[offset]) | static_cast<uint32_t>(data[offset + 1]) << 8 |
           static_cast<uint32_t>(data[offset + 2]) << 16 | static_cast<uint32_t>(data[offset + 3]) << 24;
}

bool readVarint(const unsigned char* data, uint32_t size, uint32_t& position, uint32_t& value) {
    value = 0;
    uint32_t shift = 0;
    while (true) {
        if (position >= size) return false;
        const unsigned char byte = data[position];
        ++position;
        // At shift 28 only the low four payload bits fit; the rest fall off.
        value |= static_cast<uint32_t>(byte & 0x7Fu) << shift;
        // A clear bit 7 ends the varint: bytes 96 01 give 0x16 | 1 << 7 = 150.
        if ((byte & 0x80u) == 0) return true;
        shift += 7;
        // Five bytes all carrying bit 7 bring shift to 35, and the read is refused there instead
        // of taking a sixth byte.
        if (shift == 35) return false;
    }
}

std::string readPackString(const unsigned char* offsets, uint32_t count,
                           const unsigned char* blob, uint32_t blobSize, uint32_t index) {
    if (index >= count) return std::string();
    const uint64_t at = static_cast<uint64_t>(index) * 4;
    const uint32_t start = readU32Le(offsets, static_cast<uint32_t>(at));
    uint32_t end = blobSize;
    // index + 1 cannot overflow because index < count; only a string that is not the last reads
    // the following offset as its end.
    if (index + 1u < count) {
        end = readU32Le(offsets, static_cast<uint32_t>(at + 4));
        if (end > blobSize) return std::string();
    }
    // start is bounded through end: end never exceeds blobSize, so a start past the blob also lies
    // past end and gives an empty string.
    if (end < start) return std::string();
    return std::string(reinterpret_cast<const char*>(blob) + start, end - start);
}
