// Records of the WMI registry lookup and the vPIC pattern matcher.
#pragma once

#include <string>

struct WmiResult {
    bool Found = false;
    bool SmallVolume = false;
    std::string ManufacturerName;
    std::string VehicleTypeName;
    std::string CountryName;
};
