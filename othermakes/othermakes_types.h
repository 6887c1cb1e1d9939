// Records of the WMI registry lookup and the vPIC pattern matcher.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// The registry's answer for one VIN; a default record is a miss.
struct WmiResult {
    bool Found = false;
    bool SmallVolume = false;
    std::string ManufacturerName;
    std::string VehicleTypeName;
    std::string CountryName;
};

// The vPIC element ids that pattern assignments carry; they index
// VpicResult::Elements. The numbering is fixed by the pattern pack's format.
struct VpicElement {
    enum Id : uint8_t {
        Make = 0,
        Model = 1,
        Series = 2,
        Trim = 3,
        Series2 = 4,
        Trim2 = 5,
        BodyClass = 6,
        DriveType = 7,
        EngineModel = 8,
        DisplacementL = 9,
        EngineNumberOfCylinders = 10,
        FuelTypePrimary = 11,
        EngineBrakeHpFrom = 12,
        ElectrificationLevel = 13,
        PlantCity = 14,
        PlantState = 15,
        PlantCountry = 16,
        PlantCompanyName = 17,
    };
};
inline constexpr uint32_t VpicElementCount = 18;

// The outcome of one vPIC pattern match. Found: the key's block was walked to
// its end and named a make or applied an assignment; Year is written with it.
// An element nothing assigned keeps its earlier value.
struct VpicResult {
    bool Found = false;
    int32_t Year = 0;
    std::array<std::string, VpicElementCount> Elements;
};

// Where the year groups of the pattern blocks begin, learned by the first
// walk of each block. The pack stores no group lengths, so without it every
// walk parses all groups of a block, also those of years nobody asked for;
// with it a later walk goes straight to the groups whose years can apply.
// Only groups that a walk read to their end are recorded; a block whose walk
// stopped keeps where the group that stopped it begins, so later walks stop
// in the same place. Learned from one view of the pack: it is forgotten when
// the view's areas change. Its size is bounded by the blocks walked.
struct VpicIndexedGroup {
    uint16_t YearFrom = 0;
    uint16_t YearTo = 0;
    uint32_t PatternsAt = 0;  // first pattern, from the start of the pattern data
    uint32_t PatternCount = 0;
};
struct VpicIndexedBlock {
    uint32_t FirstGroup = 0;  // into VpicGroupIndex::Groups
    uint32_t GroupCount = 0;  // groups read to their end, from the block's first on
    uint32_t StopAt = 0;      // start of the group that stopped the walk, if any
};
struct VpicGroupIndex {
    const unsigned char* Patterns = nullptr;
    uint32_t PatternsSize = 0;
    const unsigned char* WmiIndex = nullptr;
    uint32_t WmiCount = 0;
    std::unordered_map<uint32_t, VpicIndexedBlock> Blocks;  // by index entry
    std::vector<VpicIndexedGroup> Groups;
};

// The non-empty texts of the list, in order, with the separator between each
// two; empty texts are skipped altogether, so no separator stands first, last
// or twice in a row.
std::string joinNonEmpty(std::initializer_list<std::string_view> parts, std::string_view separator);
