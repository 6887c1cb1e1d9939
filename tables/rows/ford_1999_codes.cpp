// Rows not yet supplied: the tables below are built empty.
#include "tables/rows/rows.h"

const RowSpan<StringRow> FordGvwClassesFrom1999Rows = {nullptr, 0};
const RowSpan<StringRow> FordCarEnginesFrom1999Rows = {nullptr, 0};
const RowSpan<StringRow> FordTruckEnginesFrom1999Rows = {nullptr, 0};
const RowSpan<StringRow> FordPlantsFrom1999Rows = {nullptr, 0};
const RowSpan<StringRow> FordWmisRows = {nullptr, 0};
