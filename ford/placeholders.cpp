// Until the Ford decoders land, each returns its period and the VIN only.
#include "tables/decoder.h"

// Fills only Period and VIN; every other field keeps its DecodeResult default.
static DecodeResult fordPlaceholder(const char* period, const std::string& vin) {
    DecodeResult r;
    r.Period = period;
    r.VIN = vin;
    return r;
}

// These define the same four Decoder members as the ford/ decoder files, so one program can link
// only one of the two sets.
DecodeResult Decoder::decodeFord1980(const std::string& vin) const { return fordPlaceholder("1980", vin); }
DecodeResult Decoder::decodeFord1981To1986(const std::string& vin) const { return fordPlaceholder("1981-1986", vin); }
DecodeResult Decoder::decodeFord1987To1996(const std::string& vin) const {
    return fordPlaceholder("1987-1996 (including 1997-98 F250 HD and F350)", vin);
}
DecodeResult Decoder::decodeFord1999(const std::string& vin) const { return fordPlaceholder("1999+", vin); }
