// Minimal entry until the command-line front end lands: decodes each argument.
#include <iostream>

#include "tables/decoder.h"

int main(int argc, char** argv) {
    Decoder decoder;
    for (int i = 1; i < argc; ++i) {
        DecodeResult r = decoder.decodeVin(argv[i], 0);
        std::cout << r.VIN << ": " << r.Period << " " << r.Make << " " << r.CheckDigitStatus << "\n";
    }
    return 0;
}
