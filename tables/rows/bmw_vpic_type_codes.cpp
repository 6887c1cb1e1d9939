// Rows not yet supplied: the tables below are built empty.
#include "tables/rows/rows.h"

const RowSpan<TypeCodeRow> BmwVpicTypeCodesRows = {nullptr, 0};
const RowSpan<TypeCodeRow> BmwEuroSupplementTypeCodesRows = {nullptr, 0};
