// BMR1: the BMW VIN-range pack, parsed into its view on the first range lookup.
#include "packs/embedded.h"
#include "packs/readers.h"
#include "tables/decoder.h"

namespace {

// The werk list always holds 19 strings; its count byte is not trusted.
constexpr uint32_t WerkCount = 19;
constexpr uint32_t MaxTypeCodes = 100000;
constexpr uint64_t IndexRecordSize = 12;

}  // namespace

// Layout: header, werk count byte (skipped), 19 werk strings, uint32
// TypeCodeCount, uint32 TotalRanges, 12-byte index records, then the range
// area up to the end of the image.
bool parseBmwRangePack(const unsigned char* data, uint32_t size, BmwRangePackView& out) {
    out = BmwRangePackView{};
    const uint64_t descriptionEnd = 7 + static_cast<uint64_t>(BmwRangesDescriptionLength);
    if (descriptionEnd > size) return false;
    out.Description.assign(reinterpret_cast<const char*>(data) + 7, BmwRangesDescriptionLength);
    out.Werks.reserve(WerkCount);
    uint64_t p = descriptionEnd + 1;
    for (uint32_t i = 0; i < WerkCount; ++i) {
        // Checked for the first length byte too, so a short image is refused.
        if (p >= size) return false;
        const uint32_t length = data[p];
        if (p + 1 + length > size) return false;
        out.Werks.emplace_back(reinterpret_cast<const char*>(data) + p + 1, length);
        p += 1 + length;
    }
    if (p + 8 > size) return false;
    out.TypeCodeCount = readU32Le(data, static_cast<uint32_t>(p));
    out.TotalRanges = readU32Le(data, static_cast<uint32_t>(p + 4));
    if (out.TypeCodeCount > MaxTypeCodes) return false;
    const uint64_t rangesStart = p + 8 + IndexRecordSize * out.TypeCodeCount;
    if (rangesStart > size) return false;
    out.PackBytes = data;
    out.PackSize = size;
    out.TypeCodeIndex = data + p + 8;
    out.Ranges = data + rangesStart;
    out.RangesSize = static_cast<uint32_t>(size - rangesStart);
    out.Loaded = true;
    return true;
}

void Decoder::loadBmwRanges() {
    static bool loadAttempted = false;
    loadPackOnce(loadAttempted, qv_pack_bmw_ranges, BmwRangesPackSize, BmwRanges, parseBmwRangePack);
}
