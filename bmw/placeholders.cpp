// Until the BMW decoder lands: a record with its period and the VIN only.
#include "tables/decoder.h"

DecodeResult Decoder::decodeBmw(const std::string& vin, int32_t) {
    DecodeResult r;
    r.Period = "BMW (ISO 3779)";
    r.VIN = vin;
    return r;
}
