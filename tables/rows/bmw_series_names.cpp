// Rows not yet supplied: the tables below are built empty.
#include "tables/rows/rows.h"

const RowSpan<StringRow> BmwSeriesNamesRows = {nullptr, 0};
