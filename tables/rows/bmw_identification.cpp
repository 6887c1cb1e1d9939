// Rows not yet supplied: the tables below are built empty.
#include "tables/rows/rows.h"

const RowSpan<StringRow> BmwGroupWmisRows = {nullptr, 0};
const RowSpan<IntRow> BmwWmiInUseSinceRows = {nullptr, 0};
const RowSpan<StringRow> BmwWerkPlantLettersRows = {nullptr, 0};
const RowSpan<StringRow> BmwVpicPlantsRows = {nullptr, 0};
