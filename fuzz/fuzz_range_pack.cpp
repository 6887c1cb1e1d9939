// Any bytes as a BMW VIN-range image: the parse, then the range walk for type
// codes taken from the image's own index (so walks start), at plant letters
// and serials drawn from the input and at the serial extremes.
#include <algorithm>
#include <cstdint>
#include <string>

#include "bmw/production_range.h"
#include "fuzz/fuzz_support.h"
#include "packs/readers.h"
#include "tables/decoder.h"

namespace {

constexpr uint32_t RecordSize = 12;
constexpr uint32_t MaxCodesTried = 8;

// Four input bytes from the end (fewer when the input is short), as a serial.
uint32_t serialFrom(const uint8_t* data, size_t size, size_t back) {
    uint32_t value = 0;
    for (size_t i = 0; i < 4 && back + i < size; ++i) value = value << 8 | data[size - 1 - back - i];
    return value;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Decoder& d = decoderWithLoaderSpent<&Decoder::loadBmwRanges>();
    const std::vector<unsigned char> image = exactCopy(data, size);
    d.BmwRanges = BmwRangePackView{};
    if (parseBmwRangePack(image.data(), static_cast<uint32_t>(image.size()), d.BmwRanges)) {
        const BmwRangePackView& view = d.BmwRanges;
        const char plant = size > 0 ? static_cast<char>(data[size - 1]) : 'A';
        const uint32_t serials[5] = {0, 1, serialFrom(data, size, 1), serialFrom(data, size, 5), UINT32_MAX};
        const uint32_t tried = std::min(view.TypeCodeCount, MaxCodesTried);
        for (uint32_t i = 0; i < tried; ++i) {
            const uint32_t at = spreadIndex(i, view.TypeCodeCount, MaxCodesTried);
            const std::string code(reinterpret_cast<const char*>(view.TypeCodeIndex) + static_cast<uint64_t>(at) * RecordSize, 4);
            for (const uint32_t serial : serials) {
                (void)d.lookupProductionRange(code, plant, serial);
                (void)d.lookupProductionRange(code, 'A', serial);
            }
        }
        bool typeCodeFound = false;
        (void)findProductionRange(view, "", plant, 0, typeCodeFound);
        (void)findProductionRange(view, "ABCDE", plant, 0, typeCodeFound);
        (void)d.lookupProductionRange("\xFF\xFF\xFF\xFF", plant, serials[2]);
    }
    d.BmwRanges = BmwRangePackView{};  // the view points into `image`
    return 0;
}
