/*
 * Detects the make from the first three characters. Any length other than 17 is Ford, then come
 * the BMW and Ford WMI sets, and a "1F" start falls back to the registry. Example: an unlisted
 * "1F" WMI with no registry entry is Ford, one whose registry name contains FORD is Ford, and any
 * other is Unknown.
 */
#include "tables/decoder.h"

std::string Decoder::detectMake(const std::string& vin) {
    if (vin.size() != 17) return "Ford";
    std::string_view wmi = std::string_view(vin).substr(0, 3);
    if (BmwGroupWmis.contains(wmi)) return "BMW";
    if (FordWmis.contains(wmi)) return "Ford";
    if (vin[0] == '1' && vin[1] == 'F') {
        WmiResult registry = lookupWmi(vin);
        if (!registry.Found) return "Ford";
        if (registry.ManufacturerName.find("FORD") != std::string::npos) return "Ford";
        return "Unknown";
    }
    return "Unknown";
}
