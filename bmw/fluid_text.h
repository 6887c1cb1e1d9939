// Texts of one fluid row: litre items, the one-line capacities and the ten
// labelled columns that several matching rows are compared by.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "tables/records.h"

// Every item is formatted into one 96-byte buffer and copied out before the
// next one is formatted; longer items are cut at 95 characters.
const size_t FluidTextBufferSize = 96;
using FluidTextBuffer = char[FluidTextBufferSize];

struct FluidColumn {
    const char* Label;
    std::string Value;
};

// "<label> <litres with two decimals> L", or "" when litres is not above 0.
std::string formatLitres(FluidTextBuffer& buffer, const char* label, double litres);

// Appends the litre item to the line (after " | " when the line is not
// empty); nothing when litres is not above 0.
void appendLitres(std::string& line, FluidTextBuffer& buffer, const char* label, double litres);

// The ten columns of a row, always in this order: transmission, gearbox
// model, engine, engine oil, gearbox, rear axle, coolant, brake fluid,
// window, note. Empty values mean "not given".
std::vector<FluidColumn> describeFluidRow(FluidTextBuffer& buffer, const FluidRow& row);
