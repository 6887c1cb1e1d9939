// Factory equipment of one chassis, read from an equipment pack view.
#pragma once

#include <string_view>

#include "core/decode_result.h"
#include "packs/pack_views.h"

// Looks the 7-character chassis (VIN positions 11-17) up in a loaded view and
// writes EquipmentHuman, Equipment and, for a multi-name code, sets
// EquipmentMultiName. A view that is not loaded, a chassis of another length,
// a chassis not in the index or a list offset past the list area leave the
// record unchanged. A list that runs out of bytes keeps the items read before.
void listChassisEquipment(const BmwEquipmentPackView& view, std::string_view chassis, DecodeResult& result);
