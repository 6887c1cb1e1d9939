// Decodes every VIN of a file (one a line) through decodeVin, the way the
// batch mode does but without output, and prints VINs per second. The first
// VIN, which opens the packs, is timed apart.
// Usage: othermakes_driver FILE [ROUNDS]
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "tables/decoder.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: othermakes_driver FILE [ROUNDS]\n");
        return 1;
    }
    const int rounds = argc > 2 ? std::atoi(argv[2]) : 1;
    std::ifstream in(argv[1]);
    std::vector<std::string> vins;
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) vins.push_back(line);
    if (vins.empty()) {
        std::fprintf(stderr, "othermakes_driver: no VINs in %s\n", argv[1]);
        return 1;
    }
    using Clock = std::chrono::steady_clock;
    Decoder decoder;
    const Clock::time_point first = Clock::now();
    size_t models = decoder.decodeVin(vins[0], 0).VpicModel.empty() ? 0 : 1;
    const double firstMs = std::chrono::duration<double, std::milli>(Clock::now() - first).count();
    const Clock::time_point start = Clock::now();
    for (int r = 0; r < rounds; ++r)
        for (const std::string& vin : vins) models += decoder.decodeVin(vin, 0).VpicModel.empty() ? 0 : 1;
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    const double decoded = static_cast<double>(vins.size()) * rounds;
    std::printf("driver: %.0f VINs/s (%.0f VINs in %.3f s; first VIN %.2f ms; %zu with a vPIC model)\n",
                decoded / seconds, decoded, seconds, firstMs, models);
    return 0;
}
