// Small helpers shared by the harnesses: the process's decoder, an exact-size
// copy of the input, silenced standard streams, index positions to try, and
// VIN texts cut from input bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iostream>
#include <string>
#include <vector>

#include "tables/decoder.h"

// One decoder for the process whose pack loader `Load` has run once, so its
// once-only flag is spent on the embedded image and the lookups read whatever
// view each input is parsed into.
template <void (Decoder::*Load)()>
Decoder& decoderWithLoaderSpent() {
    static Decoder d;
    static const bool spent = ((d.*Load)(), true);
    (void)spent;
    return d;
}

// The i-th of at most `tried` index positions, spread over `count` entries so
// the last records are reached as well.
inline uint32_t spreadIndex(uint32_t i, uint32_t count, uint32_t tried) {
    return count <= tried ? i : i * (count / tried);
}

// The input in a heap block of exactly its size, so a read one byte past the
// end lands in the sanitizer's red zone.
inline std::vector<unsigned char> exactCopy(const uint8_t* data, size_t size) {
    return std::vector<unsigned char>(data, data + size);
}

// Puts std::cout and std::cerr into the failed state for the life of the
// process, so every write to them is dropped: the report and batch code write
// there directly, and fuzzing them must not flood the terminal. The text is
// still built in full before each write, which is the code under test.
inline void discardStandardStreams() {
    std::cout.setstate(std::ios::badbit);
    std::cerr.setstate(std::ios::badbit);
}

// A 17-character text: `prefix` (cut to 17) followed by the bytes of the
// input's tail, then '0's to fill. Lets one input steer a lookup key and the
// rest of a VIN.
inline std::string vinFrom(const std::string& prefix, const uint8_t* data, size_t size) {
    std::string vin = prefix.substr(0, 17);
    const size_t need = 17 - vin.size();
    const size_t take = size < need ? size : need;
    vin.append(reinterpret_cast<const char*>(data) + (size - take), take);
    vin.resize(17, '0');
    return vin;
}
