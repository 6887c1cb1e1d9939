// Row lists of the 35 built-in tables, one per table, in construction order.
// Each is defined in tables/rows/ (one file per table family).
#pragma once

#include "tables/records.h"

// Some of these lists are defined as {nullptr, 0}. Code walking a span should therefore go by
// Count and never assume Rows is non-null.
extern const RowSpan<StringRow> FordSeries1980Rows;
extern const RowSpan<StringRow> FordEngines1980Rows;
extern const RowSpan<StringRow> FordPlants1980Rows;
extern const RowSpan<StringRow> FordWmis1981To1996Rows;
extern const RowSpan<StringRow> FordVehicleTypesRows;
extern const RowSpan<StringRow> FordGvwClasses1981To1996Rows;
extern const RowSpan<StringRow> FordSeries1981To1986Rows;
extern const RowSpan<StringRow> FordEngines1981To1986Rows;
extern const RowSpan<StringRow> FordModelYears1981To1986Rows;
extern const RowSpan<StringRow> FordPlants1981To1986Rows;
extern const RowSpan<StringRow> FordSeries1987To1996Rows;
extern const RowSpan<StringRow> FordEngines1987To1996Rows;
extern const RowSpan<StringRow> FordModelYears1987To1996Rows;
extern const RowSpan<StringRow> FordPlants1987To1996Rows;
extern const RowSpan<StringRow> FordGvwClassesFrom1999Rows;
extern const RowSpan<StringRow> FordSeriesFrom1999Rows;
extern const RowSpan<StringRow> FordCarEnginesFrom1999Rows;
extern const RowSpan<StringRow> FordTruckEnginesFrom1999Rows;
extern const RowSpan<StringRow> FordPlantsFrom1999Rows;
extern const RowSpan<StringRow> ModelYears1980To2009Rows;
extern const RowSpan<StringRow> ModelYears2010To2039Rows;
extern const RowSpan<StringRow> BmwGroupWmisRows;
// The only IntRow list; its values are year numbers rather than text.
extern const RowSpan<IntRow> BmwWmiInUseSinceRows;
// Three lists share TypeCodeRow: this one, BmwVpicTypeCodesRows and
// BmwEuroSupplementTypeCodesRows, each for its own table. In the decoder tests, an ETK record wins
// when a code is in all three.
extern const RowSpan<TypeCodeRow> BmwEtkTypeCodesRows;
extern const RowSpan<YearWindowRow> BmwCodePlantWindowsRows;
extern const RowSpan<StringRow> BmwWerkPlantLettersRows;
extern const RowSpan<StringRow> BmwSeriesNamesRows;
// Its table, a FluidRowMap, holds a vector of FluidRow per key rather than a single value.
extern const RowSpan<FluidRecordRow> BmwFluidRowsRows;
extern const RowSpan<StringRow> BmwGlossaryRows;
extern const RowSpan<TypeCodeRow> BmwVpicTypeCodesRows;
// Keys are single plant letters, the same letters that the werk strings of BmwWerkPlantLettersRows
// list.
extern const RowSpan<StringRow> BmwVpicPlantsRows;
extern const RowSpan<StringRow> BmwVpicVariantsRows;
extern const RowSpan<StringRow> BmwVpicRestraintsRows;
extern const RowSpan<TypeCodeRow> BmwEuroSupplementTypeCodesRows;
extern const RowSpan<StringRow> FordWmisRows;
