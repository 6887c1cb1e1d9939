// Rows not yet supplied: the tables below are built empty.
#include "tables/rows/rows.h"

const RowSpan<StringRow> FordSeries1980Rows = {nullptr, 0};
const RowSpan<StringRow> FordEngines1980Rows = {nullptr, 0};
const RowSpan<StringRow> FordPlants1980Rows = {nullptr, 0};
