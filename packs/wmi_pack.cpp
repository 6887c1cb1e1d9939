// WMI1: the WMI registry pack, parsed into its view on the first lookup.
#include "packs/embedded.h"
#include "packs/readers.h"
#include "tables/decoder.h"

namespace {

// One short string list at p (count byte, then length-prefixed strings),
// appended to list. False at the first byte that would lie past the image.
bool readStringList(const unsigned char* data, uint32_t size, uint64_t& p, std::vector<std::string>& list) {
    if (p >= size) return false;
    const uint32_t count = data[p];
    ++p;
    list.reserve(list.size() + count);
    for (uint32_t i = 0; i < count; ++i) {
        if (p >= size) return false;
        const uint32_t length = data[p];
        ++p;
        if (p + length > size) return false;
        list.emplace_back(reinterpret_cast<const char*>(data) + p, length);
        p += length;
    }
    return true;
}

constexpr uint32_t MaxWmiRecords = 200000;
constexpr uint64_t WmiRecordSize = 12;

}  // namespace

// Layout: header, vehicle-type list, country list, uint32 NameBlobSize and the
// blob, uint32 WmiCount and the 12-byte records. Only the areas' places are
// checked here; the lookup bounds each record as it reads it.
bool parseWmiRegistryPack(const unsigned char* data, uint32_t size, WmiRegistryPackView& out) {
    out = WmiRegistryPackView{};
    const uint64_t descriptionEnd = 7 + static_cast<uint64_t>(WmiRegistryDescriptionLength);
    // A short image is refused before the description is copied.
    if (descriptionEnd > size) return false;
    out.Description.assign(reinterpret_cast<const char*>(data) + 7, WmiRegistryDescriptionLength);
    uint64_t p = descriptionEnd;
    if (!readStringList(data, size, p, out.VehicleTypes)) return false;
    if (!readStringList(data, size, p, out.Countries)) return false;
    if (p + 4 > size) return false;
    out.NameBlobSize = readU32Le(data, static_cast<uint32_t>(p));
    const uint64_t blobStart = p + 4;
    if (blobStart + out.NameBlobSize > size) return false;
    out.NameBlob = data + blobStart;
    p = blobStart + out.NameBlobSize;
    if (p + 4 > size) return false;
    out.WmiCount = readU32Le(data, static_cast<uint32_t>(p));
    if (out.WmiCount > MaxWmiRecords) return false;
    const uint64_t indexStart = p + 4;
    if (indexStart + WmiRecordSize * out.WmiCount > size) return false;
    out.PackBytes = data;
    out.WmiIndex = data + indexStart;
    out.Loaded = true;
    return true;
}

void Decoder::loadWmiRegistry() {
    static bool loadAttempted = false;
    loadPackOnce(loadAttempted, qv_pack_wmi_registry, WmiRegistryPackSize, WmiRegistry, parseWmiRegistryPack);
}
