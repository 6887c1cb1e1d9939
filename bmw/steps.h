// The steps of the BMW-group decoder and the working values they pass on.
// Each step reads the tables of the Decoder and writes its own members of the
// record; decodeBmw runs them once each, in a fixed order.
#pragma once

#include <cstdint>
#include <string>

#include "core/decode_result.h"
#include "tables/decoder.h"

enum class TypeCodeSource { None, Etk, Vpic, EuroSupplement };

struct BmwWorkingValues {
    std::string Wmi;        // positions 1-3
    std::string TypeCode;   // positions 4-7
    std::string PlantLetter;  // position 11, empty when the VIN is shorter
    const TypeCodeInfo* Record = nullptr;
    TypeCodeSource Source = TypeCodeSource::None;
};

// Record texts are never null in the built-in rows; a null one reads as "".
inline const char* textOf(const char* text) { return text != nullptr ? text : ""; }

// The years position 10 stands for in the two cycles, 0 where a cycle has none.
struct CycleReadings {
    int32_t First = 0;
    int32_t Second = 0;
};

CycleReadings readCycleYears(const Decoder& decoder, const std::string& vin);

// The decimal number at the start of a ModelYear text, 0 when there is none.
int64_t leadingYear(const std::string& modelYear);

void applyIdentity(const Decoder& decoder, const std::string& vin, BmwWorkingValues& work, DecodeResult& result);
void applyTypeCode(const Decoder& decoder, const std::string& vin, BmwWorkingValues& work, DecodeResult& result);
void applyVariant(const Decoder& decoder, const std::string& vin, DecodeResult& result);
void applyCycleRung(const Decoder& decoder, const std::string& vin, int32_t assertedYear, const BmwWorkingValues& work,
                    DecodeResult& result);
void applyPlant(const Decoder& decoder, const std::string& vin, BmwWorkingValues& work, DecodeResult& result);
// Production date from the VIN ranges, followed by the production-date rung
// or check when a range holds the serial.
void applyProductionDate(Decoder& decoder, const std::string& vin, const BmwWorkingValues& work, DecodeResult& result);
// With an ambiguous year: settles it when exactly one reading is the
// production year or the year after. Otherwise checks a settled year.
void applyProductionDateRung(const Decoder& decoder, const std::string& vin, int64_t productionYear,
                             DecodeResult& result);
void applyPlantWindowRung(const Decoder& decoder, const std::string& vin, const BmwWorkingValues& work,
                          DecodeResult& result);
void applyFluids(const Decoder& decoder, const BmwWorkingValues& work, DecodeResult& result);
void applyWmiEraRung(const Decoder& decoder, const std::string& vin, const BmwWorkingValues& work, DecodeResult& result);
