// Any bytes as a vPIC pattern image: the parse, then the matcher for one and
// two model years and the vPIC step over keys taken from the image's own index
// (so blocks are walked), with subjects cut from the input, and string-table
// reads at and past its end.
#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "fuzz/fuzz_support.h"
#include "packs/readers.h"
#include "tables/decoder.h"

namespace {

constexpr uint32_t EntrySize = 10;
constexpr uint32_t MaxKeysTried = 8;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Decoder& d = decoderWithLoaderSpent<&Decoder::loadVpicPatterns>();
    const std::vector<unsigned char> image = exactCopy(data, size);
    d.VpicPatterns = VpicPatternPackView{};
    // Each input's copy may reuse the last one's address: the learned group
    // offsets must not outlive the bytes they were learned from.
    d.forgetVpicGroupIndex();
    if (parseVpicPatternPack(image.data(), static_cast<uint32_t>(image.size()), d.VpicPatterns)) {
        const VpicPatternPackView& view = d.VpicPatterns;
        const uint32_t tried = std::min(view.WmiCount, MaxKeysTried);
        for (uint32_t i = 0; i < tried; ++i) {
            const uint32_t at = spreadIndex(i, view.WmiCount, MaxKeysTried);
            const std::string key(reinterpret_cast<const char*>(view.WmiIndex) + static_cast<uint64_t>(at) * EntrySize, 6);
            const std::string vin = vinFrom(key.substr(0, 3), data, size);
            // The subject as the step passes it, and a short and an empty one.
            const std::string_view subjects[3] = {std::string_view(vin).substr(3), std::string_view(vin).substr(3, 2),
                                                  std::string_view()};
            for (const std::string_view subject : subjects) {
                VpicResult one;
                (void)d.matchVpicPatterns(key, subject, 2015, one);
                const int32_t years[2] = {1995, 2025};
                VpicResult two[2];
                bool applied[2] = {false, false};
                bool evidence[2] = {false, false};
                d.matchVpicPatternsTwoYears(key, subject, years, two, applied, evidence);
            }
            (void)d.hasVpicBlock(key);
            DecodeResult record;
            record.WMI = key.substr(0, 3);
            record.Make = "Unknown";
            record.ModelYear = "2012";
            record.YearAmbiguous = (i & 1) != 0;
            d.applyVpicPatterns(vin, record, false);
        }
        (void)d.hasVpicBlock("");
        (void)d.getVpicString(0);
        (void)d.getVpicString(view.StringCount > 0 ? view.StringCount - 1 : 0);
        (void)d.getVpicString(view.StringCount);
        (void)d.getVpicString(std::numeric_limits<uint32_t>::max());
        if (view.WmiCount > 0) {
            const std::string wmi(reinterpret_cast<const char*>(view.WmiIndex), 3);
            (void)d.decodeVin(vinFrom(wmi, data, size), 0);
        }
    }
    d.VpicPatterns = VpicPatternPackView{};  // the view points into `image`
    d.forgetVpicGroupIndex();
    return 0;
}
