// Any bytes as a WMI registry image: the parse, then lookups under keys taken
// from the image's own index (so hits are reached), under keys that miss, and
// a whole decode through the registry.
#include <algorithm>
#include <cstdint>
#include <string>

#include "fuzz/fuzz_support.h"
#include "packs/readers.h"
#include "tables/decoder.h"

namespace {

constexpr uint32_t RecordSize = 12;
constexpr uint32_t MaxKeysTried = 32;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Decoder& d = decoderWithLoaderSpent<&Decoder::loadWmiRegistry>();
    const std::vector<unsigned char> image = exactCopy(data, size);
    d.WmiRegistry = WmiRegistryPackView{};
    if (parseWmiRegistryPack(image.data(), static_cast<uint32_t>(image.size()), d.WmiRegistry)) {
        const WmiRegistryPackView& view = d.WmiRegistry;
        const uint32_t tried = std::min(view.WmiCount, MaxKeysTried);
        for (uint32_t i = 0; i < tried; ++i) {
            const uint32_t at = spreadIndex(i, view.WmiCount, MaxKeysTried);
            const unsigned char* key = view.WmiIndex + static_cast<uint64_t>(at) * RecordSize;
            (void)d.findWmiEntry(key);
            const std::string wmi(reinterpret_cast<const char*>(key), 3);
            (void)d.lookupWmi(wmi);
            (void)d.lookupWmi(vinFrom(wmi, data, size));
        }
        const unsigned char low[6] = {0, 0, 0, 0, 0, 0};
        const unsigned char high[6] = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
        (void)d.findWmiEntry(low);
        (void)d.findWmiEntry(high);
        (void)d.lookupWmi("");
        (void)d.lookupWmi("JT");
        if (view.WmiCount > 0) {
            const std::string wmi(reinterpret_cast<const char*>(view.WmiIndex), 3);
            (void)d.decodeVin(vinFrom(wmi, data, size), 0);
        }
    }
    d.WmiRegistry = WmiRegistryPackView{};  // the view points into `image`
    return 0;
}
