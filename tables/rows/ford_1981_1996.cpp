// Rows not yet supplied: the tables below are built empty.
#include "tables/rows/rows.h"

const RowSpan<StringRow> FordWmis1981To1996Rows = {nullptr, 0};
const RowSpan<StringRow> FordVehicleTypesRows = {nullptr, 0};
const RowSpan<StringRow> FordGvwClasses1981To1996Rows = {nullptr, 0};
const RowSpan<StringRow> FordSeries1981To1986Rows = {nullptr, 0};
const RowSpan<StringRow> FordEngines1981To1986Rows = {nullptr, 0};
const RowSpan<StringRow> FordModelYears1981To1986Rows = {nullptr, 0};
const RowSpan<StringRow> FordPlants1981To1986Rows = {nullptr, 0};
const RowSpan<StringRow> FordSeries1987To1996Rows = {nullptr, 0};
const RowSpan<StringRow> FordEngines1987To1996Rows = {nullptr, 0};
const RowSpan<StringRow> FordModelYears1987To1996Rows = {nullptr, 0};
const RowSpan<StringRow> FordPlants1987To1996Rows = {nullptr, 0};
