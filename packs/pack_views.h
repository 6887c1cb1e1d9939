// Views of the four embedded packs. Pointers lead into the program image and
// own nothing; strings and lists are copies the loaders make.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// After a successful parse Werks holds exactly 19 strings and Ranges runs to the image's end;
// TypeCodeFound stays false until lookupProductionRange sets it.
struct BmwRangePackView {
    bool Loaded = false;
    bool TypeCodeFound = false;
    const unsigned char* PackBytes = nullptr;
    uint32_t PackSize = 0;
    std::vector<std::string> Werks;
    const unsigned char* TypeCodeIndex = nullptr;
    uint32_t TypeCodeCount = 0;
    uint32_t TotalRanges = 0;
    const unsigned char* Ranges = nullptr;
    uint32_t RangesSize = 0;
    std::string Description;
};

// WmiIndex holds WmiCount 10-byte entries, and StringOffsets holds StringCount little-endian
// uint32 offsets into StringBlob.
struct VpicPatternPackView {
    bool Loaded = false;
    const unsigned char* PackBytes = nullptr;
    uint32_t PackSize = 0;
    const unsigned char* StringOffsets = nullptr;
    uint32_t StringCount = 0;
    const unsigned char* StringBlob = nullptr;
    uint32_t StringBlobSize = 0;
    const unsigned char* WmiIndex = nullptr;
    uint32_t WmiCount = 0;
    const unsigned char* Patterns = nullptr;
    uint32_t PatternsSize = 0;
    std::string Description;
};

// Code keeps the record's four bytes with a NUL at Code[4], so it reads as a C string.
struct EquipmentCode {
    char Code[5] = {0, 0, 0, 0, 0};
    uint32_t NameId = 0;
    uint8_t MultiName = 0;
    uint32_t CategoryId = 0;
};

// Codes holds at most 100000 decoded records; ChassisIndex points at ChassisCount 11-byte entries
// and OptionLists at the rest of the image.
struct BmwEquipmentPackView {
    bool Loaded = false;
    std::vector<EquipmentCode> Codes;
    const unsigned char* StringOffsets = nullptr;
    uint32_t StringCount = 0;
    const unsigned char* StringBlob = nullptr;
    uint32_t StringBlobSize = 0;
    const unsigned char* ChassisIndex = nullptr;
    uint32_t ChassisCount = 0;
    const unsigned char* OptionLists = nullptr;
    uint32_t OptionListsSize = 0;
};

// WmiIndex holds WmiCount 12-byte records sorted by their six-byte key for findWmiEntry's binary
// search; each record's vehicle-type and country bytes index VehicleTypes and Countries.
struct WmiRegistryPackView {
    bool Loaded = false;
    const unsigned char* PackBytes = nullptr;
    std::vector<std::string> VehicleTypes;
    std::vector<std::string> Countries;
    const unsigned char* NameBlob = nullptr;
    uint32_t NameBlobSize = 0;
    const unsigned char* WmiIndex = nullptr;
    uint32_t WmiCount = 0;
    std::string Description;
};
