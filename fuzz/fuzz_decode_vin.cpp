// Any bytes as one VIN, raw and upper-cased, with and without an asserted year.
#include <cstdint>
#include <string>

#include "core/vin_core.h"
#include "tables/decoder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Decoder decoder;
    std::string vin(reinterpret_cast<const char*>(data), size);
    int32_t year = size > 0 ? 1980 + data[0] % 60 : 0;
    (void)decoder.decodeVin(vin, 0);
    if (isValidVinFormat(vin) && vin.size() == 17 && decoder.isYearConsistent(vin, year)) {
        (void)decoder.decodeVin(vin, year);
    }
    (void)computeCheckDigit(vin);
    int32_t y = 0;
    (void)decoder.decodeModelYear(vin, y);
    (void)decoder.detectMake(vin);
    return 0;
}
