// The BMW-group decoder: identity, type code, model year, plant, production
// date, fluids, the vPIC step for unknown type codes, equipment and serial.
#include <string>

#include "bmw/steps.h"
#include "core/vin_core.h"

namespace {

const char UnknownTypeCodePrefix[] = "Unknown BMW type code";

std::string makeOf(const std::string& wmi, const std::string& vin) {
    if (wmi == "WMW" || wmi == "WMZ") return "MINI";
    if (wmi == "SCA") return "Rolls-Royce";
    if (wmi == "WB1" || wmi == "WB3" || wmi == "WB4") return "BMW Motorrad";
    if (wmi == "LBV" && vinSlice(vin, 4, 5) == "CZ") return "Zinoro (BMW Brilliance)";
    return "BMW";
}

std::string vehicleTypeOf(const std::string& wmi, const std::string& make) {
    if (wmi == "WBS" || wmi == "5YM") return "BMW M vehicle";
    if (wmi == "WBY" || wmi == "WB5") return "BMW i (electric / plug-in)";
    if (wmi == "5UX" || wmi == "WBX") return "BMW X model (SAV)";
    if (make == "MINI") return "MINI passenger vehicle";
    if (make == "Rolls-Royce") return "Rolls-Royce passenger vehicle";
    if (make == "BMW Motorrad") return "BMW motorcycle";
    if (make.rfind("Zinoro", 0) == 0) return "Zinoro new-energy vehicle (BMW Brilliance)";
    return "BMW passenger vehicle";
}

}  // namespace

void applyIdentity(const Decoder& decoder, const std::string& vin, BmwWorkingValues& work, DecodeResult& result) {
    result.VIN = vin;
    // The report picks its BMW-group layout by this exact text.
    result.Period = "BMW (ISO 3779)";
    work.Wmi = vinSlice(vin, 1, 3);
    result.Make = makeOf(work.Wmi, vin);
    result.WMI = work.Wmi;
    const std::string* description = decoder.BmwGroupWmis.find(work.Wmi);
    result.WMI_Desc = description != nullptr ? *description : std::string("BMW (WMI not tabled)");
    result.VehicleType.clear();
    result.VehicleType_Desc = vehicleTypeOf(work.Wmi, result.Make);
    result.GVWClass.clear();
    result.GVWClass_Desc = "N/A (not encoded in BMW VINs)";
}

// Expects a 17-character VIN whose positions 1-3 are a BMW-group WMI; a
// shorter text is read only as far as it goes, and its missing positions
// give the fallback texts.
DecodeResult Decoder::decodeBmw(const std::string& vin, int32_t assertedYear) {
    DecodeResult result;
    BmwWorkingValues work;
    applyIdentity(*this, vin, work, result);
    applyTypeCode(*this, vin, work, result);
    applyVariant(*this, vin, result);
    applyCycleRung(*this, vin, assertedYear, work, result);
    applyPlant(*this, vin, work, result);
    applyProductionDate(*this, vin, work, result);
    applyPlantWindowRung(*this, vin, work, result);
    applyFluids(*this, work, result);
    if (result.Series_Desc.rfind(UnknownTypeCodePrefix, 0) == 0) applyVpicPatterns(vin, result, true);
    applyWmiEraRung(*this, vin, work, result);
    decodeEquipment(vinSlice(vin, 11, 17), result);
    result.Sequence = vinSlice(vin, 12, 17);
    return result;
}
