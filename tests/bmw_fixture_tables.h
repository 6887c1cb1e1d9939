// Records the BMW decoder tests insert into a Decoder's type-code tables.
#pragma once

#include "tables/decoder.h"

// An ETK-style record with only the fields a test cares about.
inline TypeCodeInfo etkRecord(const char* model, int32_t from, int32_t to, const char* plants,
                              const char* transmission = "Manual", const char* engine = "M10",
                              const char* body = "Sedan", const char* series = "E30") {
    return TypeCodeInfo{model, from, to, plants, "ECE", "LHD", transmission, body, engine, series};
}

inline TypeCodeInfo plainRecord(const char* model, int32_t from, int32_t to, const char* plants) {
    return TypeCodeInfo{model, from, to, plants, "", "", "", "", "", ""};
}
