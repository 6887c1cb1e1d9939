// SLA1: the BMW equipment pack, parsed into its view on the first equipment
// lookup. Unlike the other packs its code records are decoded into Codes.
#include <cstring>

#include "packs/embedded.h"
#include "packs/readers.h"
#include "tables/decoder.h"

namespace {

constexpr uint32_t MaxCodes = 100000;
constexpr uint32_t MaxStrings = 100000;
constexpr uint32_t MaxChassis = 5000000;
constexpr uint64_t ChassisEntrySize = 11;

}  // namespace

// Layout: header (no description kept), varint CodeCount, the code records
// (4 code bytes, varint NameId, MultiName byte, varint CategoryId), the string
// table, uint32 ChassisCount, 11-byte chassis entries, then the option lists
// up to the end of the image.
bool parseBmwEquipmentPack(const unsigned char* data, uint32_t size, BmwEquipmentPackView& out) {
    out = BmwEquipmentPackView{};
    const uint64_t headerEnd = 7 + static_cast<uint64_t>(BmwEquipmentDescriptionLength);
    if (headerEnd > size) return false;
    uint32_t position = static_cast<uint32_t>(headerEnd);
    uint32_t codeCount = 0;
    if (!readVarint(data, size, position, codeCount)) return false;
    if (codeCount > MaxCodes) return false;
    out.Codes.reserve(codeCount);
    for (uint32_t i = 0; i < codeCount; ++i) {
        if (static_cast<uint64_t>(position) + 4 > size) return false;
        EquipmentCode code;
        std::memcpy(code.Code, data + position, 4);
        code.Code[4] = 0;
        position += 4;
        if (!readVarint(data, size, position, code.NameId)) return false;
        if (position >= size) return false;
        code.MultiName = data[position];
        ++position;
        if (!readVarint(data, size, position, code.CategoryId)) return false;
        out.Codes.push_back(code);
    }
    const uint64_t tableStart = position;
    if (tableStart + 8 > size) return false;
    out.StringCount = readU32Le(data, position);
    out.StringBlobSize = readU32Le(data, position + 4);
    if (out.StringCount > MaxStrings) return false;
    const uint64_t blobStart = tableStart + 8 + 4 * static_cast<uint64_t>(out.StringCount);
    if (blobStart > size) return false;
    out.StringOffsets = data + tableStart + 8;
    const uint64_t blobEnd = blobStart + out.StringBlobSize;
    if (blobEnd > size) return false;
    out.StringBlob = data + blobStart;
    if (blobEnd + 4 > size) return false;
    out.ChassisCount = readU32Le(data, static_cast<uint32_t>(blobEnd));
    if (out.ChassisCount > MaxChassis) return false;
    const uint64_t listsStart = blobEnd + 4 + ChassisEntrySize * out.ChassisCount;
    if (listsStart > size) return false;
    out.ChassisIndex = data + blobEnd + 4;
    out.OptionLists = data + listsStart;
    out.OptionListsSize = static_cast<uint32_t>(size - listsStart);
    out.Loaded = true;
    return true;
}

void Decoder::loadBmwEquipment() {
    static bool loadAttempted = false;
    loadPackOnce(loadAttempted, qv_pack_bmw_equipment, BmwEquipmentPackSize, BmwEquipment, parseBmwEquipmentPack);
}

std::string Decoder::getEquipmentString(uint32_t index) const {
    return readPackString(BmwEquipment.StringOffsets, BmwEquipment.StringCount, BmwEquipment.StringBlob,
                          BmwEquipment.StringBlobSize, index);
}
