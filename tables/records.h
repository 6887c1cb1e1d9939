// Value records of the BMW tables and the constant row shapes the tables are
// built from. Text fields point at literals of the program image: never null,
// "" where there is no value.
#pragma once

#include <cstddef>
#include <cstdint>

struct TypeCodeInfo {
    const char* ModelName;
    int32_t YearFrom;
    int32_t YearTo;
    const char* Plants;
    const char* MarketCode;
    const char* SteeringSide;
    const char* TransmissionKind;
    const char* BodyStyle;
    const char* EngineCode;
    const char* SeriesCode;
};

struct YearWindow {
    int32_t YearFrom;
    int32_t YearTo;
};

struct FluidRow {
    int32_t FromYearMonth;
    int32_t ToYearMonth;
    const char* EngineCode;
    const char* TransmissionKind;
    const char* GearboxModel;
    double EngineOilLitres;
    double GearboxLitres;
    double RearAxleLitres;
    double CoolantNoHeatingLitres;
    double CoolantWithHeatingLitres;
    double BrakeFluidLitres;
    const char* ServiceNote;
};

// Constant rows, one array per table, in the order the table is built from.
struct StringRow {
    const char* Key;
    const char* Value;
};

struct IntRow {
    const char* Key;
    int32_t Value;
};

struct TypeCodeRow {
    const char* Key;
    TypeCodeInfo Info;
};

struct YearWindowRow {
    const char* Key;
    YearWindow Window;
};

// One fluid record under its type code. Consecutive records of one key form
// that key's list, in order.
struct FluidRecordRow {
    const char* Key;
    FluidRow Record;
};

template <typename Row>
struct RowSpan {
    const Row* Rows;
    size_t Count;
};
