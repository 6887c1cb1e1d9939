// Any bytes as a BMW equipment image: the parse, then the equipment lists of
// chassis numbers taken from the image's own index (so lists are read), a
// chassis that misses, and string-table reads at and past its end.
#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "bmw/equipment.h"
#include "fuzz/fuzz_support.h"
#include "packs/readers.h"
#include "tables/decoder.h"

namespace {

constexpr uint32_t RecordSize = 11;
constexpr uint32_t MaxChassisTried = 16;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Decoder& d = decoderWithLoaderSpent<&Decoder::loadBmwEquipment>();
    const std::vector<unsigned char> image = exactCopy(data, size);
    d.BmwEquipment = BmwEquipmentPackView{};
    if (parseBmwEquipmentPack(image.data(), static_cast<uint32_t>(image.size()), d.BmwEquipment)) {
        const BmwEquipmentPackView& view = d.BmwEquipment;
        const uint32_t tried = std::min(view.ChassisCount, MaxChassisTried);
        for (uint32_t i = 0; i < tried; ++i) {
            const uint32_t at = spreadIndex(i, view.ChassisCount, MaxChassisTried);
            const std::string chassis(reinterpret_cast<const char*>(view.ChassisIndex) + static_cast<uint64_t>(at) * RecordSize, 7);
            DecodeResult result;
            d.decodeEquipment(chassis, result);
        }
        DecodeResult miss;
        d.decodeEquipment("", miss);
        d.decodeEquipment("ZZZZZZZ", miss);
        (void)d.getEquipmentString(0);
        (void)d.getEquipmentString(view.StringCount > 0 ? view.StringCount - 1 : 0);
        (void)d.getEquipmentString(view.StringCount);
        (void)d.getEquipmentString(std::numeric_limits<uint32_t>::max());
        if (view.ChassisCount > 0) {
            // A whole BMW decode that ends in this chassis.
            const std::string chassis(reinterpret_cast<const char*>(view.ChassisIndex), 7);
            (void)d.decodeVin("WBA3A5C5" "0D" + chassis, 0);
        }
    }
    d.BmwEquipment = BmwEquipmentPackView{};  // the view points into `image`
    return 0;
}
