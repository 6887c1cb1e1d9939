// The VIN-range walk over a range pack view.
#pragma once

#include <cstdint>
#include <string_view>

#include "packs/pack_views.h"
#include "tables/decoder.h"

// Finds the range of `typeCode` (exactly four characters, compared byte for
// byte) at the plant letter (upper-cased here) that holds `serial`. Sets
// typeCodeFound when the type code is in the index, whatever the walk finds.
// Damaged range data (an offset past the range area, a read past its end, an
// over-long varint, a first entry without its start) ends the walk with
// nothing found. Serials and date codes are summed in 64 bits, so no entry
// can overflow them. A view that is not loaded finds nothing.
Decoder::ProductionRange findProductionRange(const BmwRangePackView& view, std::string_view typeCode, char plant,
                                             uint32_t serial, bool& typeCodeFound);
