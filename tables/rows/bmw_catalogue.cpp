// Rows not yet supplied: the tables below are built empty.
#include "tables/rows/rows.h"

const RowSpan<TypeCodeRow> BmwEtkTypeCodesRows = {nullptr, 0};
const RowSpan<YearWindowRow> BmwCodePlantWindowsRows = {nullptr, 0};
const RowSpan<FluidRecordRow> BmwFluidRowsRows = {nullptr, 0};
