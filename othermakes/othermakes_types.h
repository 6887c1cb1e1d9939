// Records of the WMI registry lookup and the vPIC pattern matcher.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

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

// The non-empty texts of the list, in order, with the separator between each
// two; empty texts are skipped altogether, so no separator stands first, last
// or twice in a row.
std::string joinNonEmpty(std::initializer_list<std::string_view> parts, std::string_view separator);
