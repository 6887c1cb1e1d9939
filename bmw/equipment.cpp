// Factory equipment by chassis: a binary search over the fixed 11-byte index
// records, then one option list of code indexes.
#include "bmw/equipment.h"

#include <cstring>
#include <string>

#include "packs/readers.h"
#include "tables/decoder.h"

namespace {

const uint32_t ChassisLength = 7;
const uint32_t ChassisRecordSize = 11;

// String ids are 1-based: id 0 means no string and gives empty text, and any other id reads entry
// id - 1.
std::string equipmentString(const BmwEquipmentPackView& view, uint32_t id) {
    if (id == 0) return std::string();
    return readPackString(view.StringOffsets, view.StringCount, view.StringBlob, view.StringBlobSize, id - 1);
}

}  // namespace

// The kind is the first byte of a code entry. A letter other than P, S or L is shown as it is, so
// 'T' gives "class T".
std::string Decoder::describeCodeKind(char kind) {
    switch (kind) {
    case 'P': return "package";
    case 'S': return "SA";
    case 'L': return "country";
    default: return std::string("class ") + kind;
    }
}

void listChassisEquipment(const BmwEquipmentPackView& view, std::string_view chassis, DecodeResult& result) {
    if (!view.Loaded || chassis.size() != ChassisLength) return;

    // The loader admits at most 5,000,000 records, so lo + hi cannot wrap.
    uint32_t lo = 0;
    uint32_t hi = view.ChassisCount;
    const unsigned char* hit = nullptr;
    while (lo < hi) {
        const uint32_t mid = (lo + hi) / 2;
        const unsigned char* record = view.ChassisIndex + static_cast<size_t>(mid) * ChassisRecordSize;
        const int order = std::memcmp(record, chassis.data(), ChassisLength);
        if (order == 0) {
            hit = record;
            break;
        }
        if (order < 0) {
            lo = mid + 1;
        } else {
            hi = mid;
        }
    }
    if (hit == nullptr) return;

    // The offset points at a one-byte item count, so a chassis lists at most 255 items. The count
    // is followed by that many varints.
    const uint32_t listOffset = readU32Le(hit, ChassisLength);
    if (listOffset >= view.OptionListsSize) return;
    const unsigned count = view.OptionLists[listOffset];
    uint32_t position = listOffset + 1;

    std::string human;
    std::string compact;
    for (unsigned taken = 0; taken < count; ++taken) {
        uint32_t value = 0;
        if (!readVarint(view.OptionLists, view.OptionListsSize, position, value)) break;
        // Each varint holds the code index above a security flag in bit 0, so 13 gives code 6
        // marked security-relevant and 12 gives code 6 without the mark. An index past the code
        // table skips that item but still uses up one of the counted items.
        const uint32_t codeIndex = value >> 1;
        const bool security = (value & 1u) != 0;
        if (codeIndex >= view.Codes.size()) continue;
        const EquipmentCode& code = view.Codes[codeIndex];

        // Code[0] is the kind letter. The code text after it may fill the array with no NUL, so
        // its length is bounded by the array.
        const std::string codeText(code.Code + 1, strnlen(code.Code + 1, sizeof code.Code - 1));
        const std::string name = equipmentString(view, code.NameId);
        const std::string category = equipmentString(view, code.CategoryId);
        const bool multiName = code.MultiName != 0;

        // Take code "123" of kind 'S' with name "Foo" and category "Bar", multi-name and
        // security-relevant. Its human item is "123 Foo (SA) [Bar]* [security-relevant]" and its
        // machine item is "123=Foo!*@Bar".
        std::string item = codeText;
        if (!name.empty()) item += " " + name;
        item += " (" + Decoder::describeCodeKind(code.Code[0]) + ")";
        if (!category.empty()) item += " [" + category + "]";
        if (multiName) {
            item += "*";
            result.EquipmentMultiName = true;
        }
        if (security) item += " [security-relevant]";

        std::string machine = codeText + "=" + (name.empty() ? std::string("?") : name);
        if (security) machine += "!";
        if (multiName) machine += "*";
        if (!category.empty()) machine += "@" + category;

        if (!human.empty()) human += " | ";
        human += item;
        if (!compact.empty()) compact += ";";
        compact += machine;
    }
    result.EquipmentHuman = std::move(human);
    result.Equipment = std::move(compact);
}

// The pack is loaded before the lookup. If it does not load, the view's Loaded flag stops the
// lookup from writing anything.
void Decoder::decodeEquipment(const std::string& chassis, DecodeResult& result) {
    loadBmwEquipment();
    listChassisEquipment(BmwEquipment, chassis, result);
}
