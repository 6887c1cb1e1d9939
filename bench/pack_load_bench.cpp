// Time to open each embedded pack: the first loader call of the process, and
// the mean of repeated parses of the same image into a fresh view (the loader
// itself runs only once per process). Build: cmake --build <dir> --target
// pack_load_bench; run it with no arguments.
#include <chrono>
#include <cstdio>

#include "packs/embedded.h"
#include "packs/readers.h"
#include "tables/decoder.h"

namespace {

using Clock = std::chrono::steady_clock;

double microsecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::micro>(Clock::now() - start).count();
}

template <typename View>
void benchParse(const char* name, const unsigned char* data, uint32_t size,
                bool (*parse)(const unsigned char*, uint32_t, View&), double firstLoad, bool loaded) {
    constexpr int Rounds = 20000;
    int loadedRounds = 0;
    const Clock::time_point start = Clock::now();
    for (int i = 0; i < Rounds; ++i) {
        View view;
        if (parse(data, size, view)) ++loadedRounds;
    }
    const double mean = microsecondsSince(start) / Rounds;
    std::printf("%-14s %10u bytes  loaded %-3s  first load %8.2f us  parse mean %8.3f us (%d/%d)\n", name,
                static_cast<unsigned>(size), loaded ? "yes" : "no", firstLoad, mean, loadedRounds, Rounds);
}

}  // namespace

int main() {
    Decoder decoder;
    Clock::time_point start = Clock::now();
    decoder.loadWmiRegistry();
    const double wmiFirst = microsecondsSince(start);
    start = Clock::now();
    decoder.loadVpicPatterns();
    const double vpicFirst = microsecondsSince(start);
    start = Clock::now();
    decoder.loadBmwRanges();
    const double rangesFirst = microsecondsSince(start);
    start = Clock::now();
    decoder.loadBmwEquipment();
    const double equipmentFirst = microsecondsSince(start);

    benchParse("WMI1", qv_pack_wmi_registry, WmiRegistryPackSize, parseWmiRegistryPack, wmiFirst,
               decoder.WmiRegistry.Loaded);
    benchParse("VPD1", qv_pack_vpic_patterns, VpicPatternsPackSize, parseVpicPatternPack, vpicFirst,
               decoder.VpicPatterns.Loaded);
    benchParse("BMR1", qv_pack_bmw_ranges, BmwRangesPackSize, parseBmwRangePack, rangesFirst,
               decoder.BmwRanges.Loaded);
    benchParse("SLA1", qv_pack_bmw_equipment, BmwEquipmentPackSize, parseBmwEquipmentPack, equipmentFirst,
               decoder.BmwEquipment.Loaded);
    return 0;
}
