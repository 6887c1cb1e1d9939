/*
 * Turns one fluid row into report text, using one character buffer that the caller supplies and
 * every item shares. formatLitres prints one item into the buffer and copies out what it holds,
 * and appendLitres joins such items with " | ". describeFluidRow builds the ten labelled columns,
 * with coolant giving both capacities when both are set. Null text fields of the row read as
 * empty, and each item overwrites the buffer, so its contents mean nothing between calls.
 */
#include "bmw/fluid_text.h"

#include <cstdio>
#include <cstring>

#include "tables/decoder.h"

namespace {

// What snprintf left in the buffer; its return value may exceed that.
std::string heldText(const FluidTextBuffer& buffer) { return std::string(buffer, strnlen(buffer, FluidTextBufferSize)); }

// Text fields of a row may be null, and they then read as empty text.
const char* textOf(const char* text) { return text != nullptr ? text : ""; }

// For example, 7.5 and 9.0 litres give "coolant 7.50/9.00 L (w-o/with heating)". With only one of
// them positive, the no-heating value is preferred, and with neither the item is empty.
std::string formatCoolant(FluidTextBuffer& buffer, const FluidRow& row) {
    if (row.CoolantNoHeatingLitres > 0 && row.CoolantWithHeatingLitres > 0) {
        std::snprintf(buffer, FluidTextBufferSize, "coolant %.2f/%.2f L (w-o/with heating)", row.CoolantNoHeatingLitres,
                      row.CoolantWithHeatingLitres);
        return heldText(buffer);
    }
    const double litres = row.CoolantNoHeatingLitres > 0 ? row.CoolantNoHeatingLitres : row.CoolantWithHeatingLitres;
    return formatLitres(buffer, "coolant", litres);
}

}  // namespace

std::string formatLitres(FluidTextBuffer& buffer, const char* label, double litres) {
    // The test is negated so that NaN, which fails every comparison, also gives empty text.
    if (!(litres > 0)) return std::string();
    std::snprintf(buffer, FluidTextBufferSize, "%s %.2f L", label, litres);
    return heldText(buffer);
}

void appendLitres(std::string& line, FluidTextBuffer& buffer, const char* label, double litres) {
    std::string item = formatLitres(buffer, label, litres);
    if (item.empty()) return;
    if (!line.empty()) line += " | ";
    line += item;
}

std::vector<FluidColumn> describeFluidRow(FluidTextBuffer& buffer, const FluidRow& row) {
    std::vector<FluidColumn> columns;
    columns.reserve(10);
    // An empty kind gives an empty value, not a NUL character.
    const char* kind = textOf(row.TransmissionKind);
    // Only the first letter of the kind is kept, which is what the transmission filter in the
    // fluid selection compares with 'A' or 'M'.
    columns.push_back({"transmission", kind[0] != '\0' ? std::string(1, kind[0]) : std::string()});
    columns.push_back({"gearbox model", textOf(row.GearboxModel)});
    columns.push_back({"engine", textOf(row.EngineCode)});
    columns.push_back({"engine oil", formatLitres(buffer, "engine oil", row.EngineOilLitres)});
    columns.push_back({"gearbox", formatLitres(buffer, "gearbox", row.GearboxLitres)});
    columns.push_back({"rear axle", formatLitres(buffer, "rear axle", row.RearAxleLitres)});
    columns.push_back({"coolant", formatCoolant(buffer, row)});
    columns.push_back({"brake fluid", formatLitres(buffer, "brake fluid", row.BrakeFluidLitres)});
    // For example, a row from 201903 with no end gives "window 2019/03-open".
    columns.push_back({"window", "window " + Decoder::formatYearMonth(row.FromYearMonth) + "-" +
                                     Decoder::formatYearMonth(row.ToYearMonth)});
    columns.push_back({"note", textOf(row.ServiceNote)});
    return columns;
}
