// Everything found out about one VIN. A plain record: each make decoder fills
// what its make can decode, the dispatcher finishes it, the front end prints it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Period selects the report layout: "Invalid", one of the Ford periods, the BMW period, or
// anything else for other makes.
struct DecodeResult {
    std::string Period;
    std::string VIN;
    std::string WMI;
    std::string WMI_Desc;
    std::string VehicleType;
    std::string GVWClass;
    std::string Series;
    std::string Engine;
    std::string CheckDigit;
    std::string ModelYearCode;
    std::string Plant;
    std::string Sequence;
    std::string Series_Desc;
    std::string Engine_Desc;
    std::string Plant_Desc;
    std::string ModelYear;
    std::string GVWClass_Desc;
    std::string VehicleType_Desc;
    // A result that no decoder gives a make reads Ford.
    std::string Make = "Ford";
    // Cleared by applyAssertedYear whenever a --year value is applied.
    bool YearAmbiguous = false;
    std::string CheckDigitExpected;
    // After applyCheckDigit it holds one of PASS, FAIL, UNVERIFIED or NA.
    std::string CheckDigitStatus = "NA";
    std::string Market;
    std::string EtkPlants;
    std::string ProductionDate;
    std::string Note;
    std::string Steering;
    std::string Transmission;
    std::string EtkBody;
    // Passed with EtkSeries to Decoder::deriveDoorCount for the doors line.
    std::string BodyStyleForDoors;
    std::string EtkEngine;
    std::string EtkSeries;
    int32_t ProductionYearMonth = 0;
    std::string Fluids;
    std::string FluidsNote;
    std::string FluidsCommon;
    std::string FluidVariantSummary;
    std::vector<std::string> FluidVariantLines;
    // Above 1, the report lists FluidsCommon, the summary and each variant line instead of Fluids.
    // The CSV leaves it blank when below 1.
    int32_t FluidVariants = 0;
    std::string VpicRestraint;
    std::string VpicModel;
    std::string VpicSeriesTrim;
    std::string VpicBody;
    std::string VpicEngine;
    std::string VpicFuel;
    std::string VpicDrive;
    std::string VpicPlant;
    // EquipmentHuman is printed in the human report; Equipment fills the CSV column.
    std::string EquipmentHuman;
    std::string Equipment;
    bool EquipmentMultiName = false;
    // Set by applyAssertedYear. It also stops that function from overwriting a ModelYear a decoder
    // already set from the option.
    bool YearFromOption = false;

    DecodeResult() = default;
    DecodeResult(DecodeResult&&) = default;
    DecodeResult& operator=(DecodeResult&&) = default;
    // Records are moved, never copied.
    DecodeResult(const DecodeResult&) = delete;
    DecodeResult& operator=(const DecodeResult&) = delete;
};
