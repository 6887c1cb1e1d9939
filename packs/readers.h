// The few readers that touch raw pack bytes, and the parse of each pack image
// into its view. Everything else reads a pack through these.
#pragma once

#include <cstdint>
#include <string>

#include "packs/pack_views.h"

// The unsigned 32-bit little-endian integer at data[offset .. offset + 3],
// assembled from single bytes (pack fields are unaligned). The caller has
// already checked that offset + 4 does not exceed the area's size.
uint32_t readU32Le(const unsigned char* data, uint32_t offset);

// Reads one unsigned LEB128 varint of at most five bytes from data[position..]
// into value (low 32 bits kept). True when a complete varint was read; position
// then stands on the byte after it. False at the end of the area (position
// unchanged if nothing was taken) or after five bytes all with bit 7 set.
// Never reads data[size] or beyond.
bool readVarint(const unsigned char* data, uint32_t size, uint32_t& position, uint32_t& value);

// String i of a pack string table given by its raw fields: offsets[i] up to
// offsets[i + 1] (the last up to blobSize). Empty for an index past the end
// or for offsets that decrease or run past the blob.
std::string readPackString(const unsigned char* offsets, uint32_t count,
                           const unsigned char* blob, uint32_t blobSize, uint32_t index);

// The signed value of a zigzag-coded varint: 0, 1, 2, 3, 4 give 0, -1, 1, -2, 2.
// Defined for every input (no signed overflow).
inline int32_t decodeZigzag(uint32_t value) {
    return static_cast<int32_t>(value >> 1) ^ -static_cast<int32_t>(value & 1u);
}

// Parse of one pack image of `size` bytes into its view. Each walks the
// image's top-level structure with every bound checked and sets out.Loaded
// last; on any failed check it returns false with Loaded left false (fields
// stored before the failure may remain). They keep no state of their own, so
// tests may call them on small hand-made images.
bool parseWmiRegistryPack(const unsigned char* data, uint32_t size, WmiRegistryPackView& out);
bool parseBmwEquipmentPack(const unsigned char* data, uint32_t size, BmwEquipmentPackView& out);
bool parseBmwRangePack(const unsigned char* data, uint32_t size, BmwRangePackView& out);
bool parseVpicPatternPack(const unsigned char* data, uint32_t size, VpicPatternPackView& out);

// The once-only rule of every loader: the flag is set before the image is
// parsed, so a refused image is never parsed again in this process.
template <typename View>
void loadPackOnce(bool& loadAttempted, const unsigned char* data, uint32_t size, View& view,
                  bool (*parse)(const unsigned char*, uint32_t, View&)) {
    if (loadAttempted) return;
    loadAttempted = true;
    parse(data, size, view);
}
