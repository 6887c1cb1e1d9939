// The WMI registry lookup: manufacturer, vehicle type and country of a VIN,
// read in place from the registry pack's sorted index.
#include <cstring>

#include "packs/readers.h"
#include "tables/decoder.h"

namespace {

constexpr uint32_t WmiKeySize = 6;
constexpr uint32_t WmiEntrySize = 12;
constexpr uint32_t WmiNameOffsetAt = 6;
constexpr uint32_t WmiVehicleTypeAt = 10;
constexpr uint32_t WmiCountryAt = 11;

}  // namespace

// Binary search of the index for the six key bytes. A hit whose name offset
// lies outside the name blob is a miss; a name without a terminating NUL ends
// with the blob. Found only when the name is not empty.
WmiResult Decoder::findWmiEntry(const unsigned char* key) {
    WmiResult result;
    loadWmiRegistry();
    const WmiRegistryPackView& view = WmiRegistry;
    if (!view.Loaded) return result;

    uint32_t lo = 0;
    uint32_t hi = view.WmiCount;
    while (lo < hi) {
        const uint32_t mid = lo + (hi - lo) / 2;
        const unsigned char* entry = view.WmiIndex + static_cast<uint64_t>(mid) * WmiEntrySize;
        const int order = std::memcmp(entry, key, WmiKeySize);
        if (order < 0) {
            lo = mid + 1;
        } else if (order > 0) {
            hi = mid;
        } else {
            const uint32_t nameOffset = readU32Le(entry, WmiNameOffsetAt);
            if (nameOffset >= view.NameBlobSize) return result;
            const char* name = reinterpret_cast<const char*>(view.NameBlob) + nameOffset;
            const size_t room = view.NameBlobSize - nameOffset;
            const void* nul = std::memchr(name, '\0', room);
            const size_t length = nul ? static_cast<size_t>(static_cast<const char*>(nul) - name) : room;
            result.ManufacturerName.assign(name, length);
            const unsigned char vehicleType = entry[WmiVehicleTypeAt];
            if (vehicleType < view.VehicleTypes.size()) result.VehicleTypeName = view.VehicleTypes[vehicleType];
            // 255 marks "no country"; a list of at most 255 names never reaches it.
            const unsigned char country = entry[WmiCountryAt];
            if (country < view.Countries.size()) result.CountryName = view.Countries[country];
            result.Found = !result.ManufacturerName.empty();
            return result;
        }
    }
    return result;
}

// A 17-character VIN is tried first under its small-volume key (positions 1-3
// and 12-14); any VIN of three or more characters then under positions 1-3
// padded with NUL bytes. Shorter texts never open the pack.
WmiResult Decoder::lookupWmi(const std::string& vin) {
    if (vin.size() == 17) {
        const unsigned char key[WmiKeySize] = {
            static_cast<unsigned char>(vin[0]),  static_cast<unsigned char>(vin[1]),
            static_cast<unsigned char>(vin[2]),  static_cast<unsigned char>(vin[11]),
            static_cast<unsigned char>(vin[12]), static_cast<unsigned char>(vin[13]),
        };
        WmiResult smallVolume = findWmiEntry(key);
        if (smallVolume.Found) {
            smallVolume.SmallVolume = true;
            return smallVolume;
        }
    }
    if (vin.size() < 3) return WmiResult();
    const unsigned char key[WmiKeySize] = {
        static_cast<unsigned char>(vin[0]), static_cast<unsigned char>(vin[1]),
        static_cast<unsigned char>(vin[2]), 0, 0, 0,
    };
    return findWmiEntry(key);
}
