// The embedded pack images and their build constants: each size and
// description length was read from the image itself when the build was
// configured (pack_constants.h is generated next to the build).
#pragma once

#include <cstdint>

#include "pack_constants.h"

extern "C" {
extern const unsigned char qv_pack_wmi_registry[];
extern const unsigned char qv_pack_bmw_equipment[];
extern const unsigned char qv_pack_bmw_ranges[];
extern const unsigned char qv_pack_vpic_patterns[];
}
