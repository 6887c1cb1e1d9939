// VPD1: the vPIC pattern pack, parsed into its view on the first vPIC step.
#include "packs/embedded.h"
#include "packs/readers.h"
#include "tables/decoder.h"

namespace {

// The element-name list always holds 18 names; its count byte is not read.
constexpr uint32_t ElementNameCount = 18;
constexpr uint32_t MaxStrings = 2000000;
constexpr uint32_t MaxWmiEntries = 200000;
constexpr uint64_t WmiEntrySize = 10;

}  // namespace

// Layout: header, name count byte (skipped), 18 element names, the string
// table (uint32 count, uint32 blob size, offsets, blob), uint32 WmiCount,
// uint32 TotalPatterns (not read), 10-byte index entries, then the pattern
// data up to the end of the image. Only the head and counts are read.
bool parseVpicPatternPack(const unsigned char* data, uint32_t size, VpicPatternPackView& out) {
    out = VpicPatternPackView{};
    const uint64_t descriptionEnd = 7 + static_cast<uint64_t>(VpicPatternsDescriptionLength);
    if (descriptionEnd > size) return false;
    out.Description.assign(reinterpret_cast<const char*>(data) + 7, VpicPatternsDescriptionLength);
    uint64_t p = descriptionEnd + 1;
    for (uint32_t i = 0; i < ElementNameCount; ++i) {
        // Every length byte is checked, the first one included.
        if (p >= size) return false;
        p += 1 + static_cast<uint64_t>(data[p]);
        if (p > size) return false;
    }
    if (p + 8 > size) return false;
    out.StringCount = readU32Le(data, static_cast<uint32_t>(p));
    out.StringBlobSize = readU32Le(data, static_cast<uint32_t>(p + 4));
    if (out.StringCount > MaxStrings) return false;
    const uint64_t blobStart = p + 8 + 4 * static_cast<uint64_t>(out.StringCount);
    if (blobStart > size) return false;
    const uint64_t blobEnd = blobStart + out.StringBlobSize;
    if (blobEnd > size) return false;
    if (blobEnd + 8 > size) return false;
    out.WmiCount = readU32Le(data, static_cast<uint32_t>(blobEnd));
    if (out.WmiCount > MaxWmiEntries) return false;
    const uint64_t patternsStart = blobEnd + 8 + WmiEntrySize * out.WmiCount;
    if (patternsStart > size) return false;
    out.StringOffsets = data + p + 8;
    out.StringBlob = data + blobStart;
    out.WmiIndex = data + blobEnd + 8;
    out.Patterns = data + patternsStart;
    out.PatternsSize = static_cast<uint32_t>(size - patternsStart);
    out.PackBytes = data;
    out.PackSize = size;
    out.Loaded = true;
    return true;
}

void Decoder::loadVpicPatterns() {
    static bool loadAttempted = false;
    loadPackOnce(loadAttempted, qv_pack_vpic_patterns, VpicPatternsPackSize, VpicPatterns, parseVpicPatternPack);
}

std::string Decoder::getVpicString(uint32_t index) const {
    return readPackString(VpicPatterns.StringOffsets, VpicPatterns.StringCount, VpicPatterns.StringBlob,
                          VpicPatterns.StringBlobSize, index);
}
