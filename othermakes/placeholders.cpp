// Until the registry and the structural decode land: no registry entry, and a
// record with its period and the VIN only.
#include "tables/decoder.h"

WmiResult Decoder::lookupWmi(const std::string&) { return WmiResult(); }

DecodeResult Decoder::decodeStructural(const std::string& vin, const std::string&, int32_t) {
    DecodeResult r;
    r.Period = "17-char (structural decode)";
    r.VIN = vin;
    return r;
}
