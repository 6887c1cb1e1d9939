// Writes the seed inputs of the pack harnesses into corpus/<name>/: small
// valid images of each format made with the test image builder (sorted
// indexes, every record shape), a registry cut down from the embedded one, and
// the heads of the embedded images (at most 16 KiB each). Deterministic: the
// same build writes the same bytes. Usage: seed_corpus REPO_ROOT
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "packs/readers.h"
#include "tests/pack_image_builder.h"

namespace {

// Limit on the bytes kept from the front of each embedded image.
constexpr size_t MaxHead = 16 * 1024;

// Repository root taken from argv[1] in main before any seed is built; every path is formed from
// it.
std::string Root;

bool writeSeed(const std::string& name, const std::string& file, const ImageBytes& bytes) {
    const std::string path = Root + "/fuzz/corpus/" + name + "/seed-" + file;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Checked after the write, so a failed open and a failed write are reported the same way and
    // return false.
    if (!out) {
        std::fprintf(stderr, "cannot write %s\n", path.c_str());
        return false;
    }
    return true;
}

ImageBytes readImage(const std::string& file) {
    std::ifstream in(Root + "/packs/data/" + file, std::ios::binary);
    return ImageBytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The first size bytes, or the whole image when it is shorter; e.g. a 10000-byte image stays whole
// under MaxHead.
ImageBytes head(const ImageBytes& bytes, size_t size) {
    return ImageBytes(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(size < bytes.size() ? size : bytes.size()));
}

// ---- WMI1 ----

bool wmiSeeds() {
    bool ok = true;
    WmiImage small;
    small.VehicleTypes = {"Passenger Car", "Truck", "Motorcycle"};
    small.Countries = {"JAPAN", "UNITED STATES (USA)", "GERMANY"};
    // Three- and six-character keys, where six-character ones extend a three-character key, plus
    // one record with an empty name.
    small.Records = {{"1G1", "GENERAL MOTORS", 0, 1}, {"1G1ABC", "SMALL MAKER", 1, 255},
                     {"JT2", "TOYOTA", 0, 0},          {"JT3", "TOYOTA", 1, 255},
                     {"WBA", "BMW AG", 0, 2},          {"WBA123", "", 9, 9}};
    ok = writeSeed("wmi_pack", "small", buildWmiImage(small).Bytes) && ok;

    // A default WmiImage has no records, giving the empty-index seed.
    WmiImage empty;
    ok = writeSeed("wmi_pack", "empty", buildWmiImage(empty).Bytes) && ok;

    // The embedded registry's lists and a slice of its records, so real names
    // and real key shapes are in the corpus without the whole image.
    const ImageBytes embedded = readImage("wmi_registry.bin");
    WmiRegistryPackView view;
    if (parseWmiRegistryPack(embedded.data(), static_cast<uint32_t>(embedded.size()), view)) {
        WmiImage cut;
        cut.VehicleTypes = view.VehicleTypes;
        cut.Countries = view.Countries;
        // The step 1 + WmiCount / 200 spreads the picks over the whole index: 5000 entries give a
        // step of 26, reading 0, 26, 52 and so on.
        for (uint32_t i = 0; i < view.WmiCount && cut.Records.size() < 200; i += 1 + view.WmiCount / 200) {
            // Each index record is 12 bytes: a 6-byte key, a little-endian 32-bit name offset at
            // byte 6, and single bytes at 10 and 11.
            const unsigned char* entry = view.WmiIndex + static_cast<uint64_t>(i) * 12;
            std::string key(reinterpret_cast<const char*>(entry), 6);
            // A NUL fourth byte is taken as a three-character key, so the padding is cut.
            if (key[3] == '\0') key.resize(3);
            const uint32_t nameOffset = readU32Le(entry, 6);
            std::string name;
            // The name runs to its NUL, or stops at the blob's end if none comes first.
            for (uint32_t p = nameOffset; p < view.NameBlobSize && view.NameBlob[p] != 0; ++p)
                name.push_back(static_cast<char>(view.NameBlob[p]));
            cut.Records.push_back({key, name, entry[10], entry[11]});
        }
        ok = writeSeed("wmi_pack", "embedded-cut", buildWmiImage(cut).Bytes) && ok;
    }
    // Written whether or not the parse succeeded, so the raw head is seeded even when the parse
    // fails.
    ok = writeSeed("wmi_pack", "embedded-head", head(embedded, MaxHead)) && ok;
    return ok;
}

// ---- VPD1 ----

bool vpicSeeds() {
    bool ok = true;
    VpicImage image;
    image.Strings = {"HONDA", "Accord", "Civic", "Sedan/Saloon", "Gasoline", "FWD", "2.4", "4",
                     "MARYSVILLE", "OHIO", "UNITED STATES (USA)", "Honda of America", "EX", "LX"};
    VpicImageBlock honda;
    honda.MakeId = 1;
    VpicImageGroup early{1990, 2005, {}};
    // Patterns mix literal, any-character and set positions.
    early.Patterns.push_back({{vpicLiteral('C'), vpicLiteral('M'), vpicAny()}, {{1, 1}, {6, 3}}});
    early.Patterns.push_back({{vpicSet("CE"), vpicAny(), vpicSet("5678")}, {{1, 2}, {2, 12}, {3, 13}}});
    VpicImageGroup late{2006, 0, {}};
    late.Patterns.push_back({{vpicAny(), vpicAny(), vpicAny(), vpicAny(), vpicLiteral('3')},
                             {{9, 6}, {10, 7}, {11, 4}, {7, 5}}});
    // Patterns with an empty set and, in the always group, no positions at all.
    late.Patterns.push_back({{vpicSet("")}, {{14, 8}, {15, 9}, {16, 10}, {17, 11}}});
    VpicImageGroup always{0, 0, {}};
    always.Patterns.push_back({{}, {{0, 0}, {200, 5}}});
    honda.Groups = {early, late, always};
    VpicImageBlock bare;
    bare.MakeId = 0;
    bare.Groups = {VpicImageGroup{2000, 2039, {{{vpicLiteral('A')}, {{1, 300}}}}}};
    // The same encoded honda block is stored under two keys, and a six-character key extends
    // "1HG".
    image.Wmis = {{"1HG", encodeVpicBlock(honda)}, {"1HGABC", encodeVpicBlock(bare)},
                  {"JHM", encodeVpicBlock(honda)}};
    ok = writeSeed("vpic_pack", "small", buildVpicImage(image).Bytes) && ok;

    VpicImage empty;
    ok = writeSeed("vpic_pack", "empty", buildVpicImage(empty).Bytes) && ok;

    // A block whose group count is followed by a varint that never ends.
    VpicImage broken;
    broken.Strings = {"X"};
    broken.Wmis = {{"WM1", {0x01, 0x01, 0, 0, 0, 0, 0x80, 0x80, 0x80, 0x80, 0x80, 0x01}}};
    ok = writeSeed("vpic_pack", "endless-varint", buildVpicImage(broken).Bytes) && ok;

    ok = writeSeed("vpic_pack", "embedded-head", head(readImage("vpic_patterns.bin"), MaxHead)) && ok;
    return ok;
}

// ---- BMR1 ----

bool rangeSeeds() {
    bool ok = true;
    RangeImage image;
    RangeImageTypeCode first{"3A51", {}};
    // The entries reach 0 and UINT32_MAX, and one in the first type code ends in a negative value.
    first.Entries.push_back({0x3, 'A', 100000, 'A', 0, 500, 2, 1400});
    first.Entries.push_back({0x0, 'A', 0, 'A', 0, 250, 0, 1});
    first.Entries.push_back({0x6, 'A', 0, 'B', 1000, 0, 5, -2});
    first.Entries.push_back({0x7, 'E', 5, 'F', 99999999, 0, 18, 26});
    RangeImageTypeCode second{"5A11", {}};
    second.Entries.push_back({0x1, 'K', 0, 'K', 0, 4294967295u, 0, 1650});
    second.Entries.push_back({0x2, 'K', 0, 'K', 0, 0, 200, 0});
    // A type code with no entries.
    RangeImageTypeCode none{"XXXX", {}};
    image.TypeCodes = {first, second, none};
    ok = writeSeed("range_pack", "small", buildRangeImage(image).Bytes) && ok;
    ok = writeSeed("range_pack", "embedded", head(readImage("bmw_ranges.bin"), MaxHead)) && ok;
    return ok;
}

// ---- SLA1 ----

bool equipmentSeeds() {
    bool ok = true;
    EquipmentImage image;
    image.Codes = {{"S205", 1, 0, 4}, {"P7XA", 2, 1, 5}, {"L8TF", 3, 0, 0}, {"X1CA", 0, 0, 6}};
    image.Strings = {"Automatic transmission", "M Sport package", "Country version", "Transmission",
                     "Packages", "Class"};
    // One chassis has an empty list, so the equipment walk meets a chassis with nothing to read.
    image.Chassis = {{"A123456", {0, 3, 4, 6}}, {"B000001", {}}, {"C999999", {7, 200, 1}}};
    ok = writeSeed("equipment_pack", "small", buildEquipmentImage(image).Bytes) && ok;
    ok = writeSeed("equipment_pack", "embedded", head(readImage("bmw_equipment.bin"), MaxHead)) && ok;
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    // Exit 2 for a wrong argument count, 1 when any seed could not be written.
    if (argc != 2) {
        std::fprintf(stderr, "usage: seed_corpus REPO_ROOT\n");
        return 2;
    }
    Root = argv[1];
    // Bitwise & so every family is written even after one fails.
    const bool ok = wmiSeeds() & vpicSeeds() & rangeSeeds() & equipmentSeeds();
    return ok ? 0 : 1;
}
