// The plant letter (position 11): the vPIC plant name, else the werk the
// type code's ETK plant list gives for the letter.
#include <string>
#include <string_view>

#include "bmw/steps.h"
#include "core/vin_core.h"

namespace {

// The werk of the letter's first "letter=" occurrence, which counts only at
// the start of the list or right after a ";". Empty when it does not count.
std::string werkOfLetter(std::string_view plants, const std::string& letter) {
    if (letter.empty()) return std::string();
    const size_t at = plants.find(letter + "=");
    if (at == std::string_view::npos) return std::string();
    if (at != 0 && plants[at - 1] != ';') return std::string();
    const size_t from = at + letter.size() + 1;
    size_t to = plants.find(';', from);
    if (to == std::string_view::npos) to = plants.size();
    return std::string(plants.substr(from, to - from));
}

}  // namespace

void applyPlant(const Decoder& decoder, const std::string& vin, BmwWorkingValues& work, DecodeResult& result) {
    work.PlantLetter = vinSlice(vin, 11, 11);
    result.Plant = work.PlantLetter;

    if (const std::string* vpic = decoder.BmwVpicPlants.find(work.PlantLetter)) {
        result.Plant_Desc = *vpic;
        return;
    }
    const std::string_view plants = work.Record != nullptr ? textOf(work.Record->Plants) : "";
    if (plants.empty()) {
        result.Plant_Desc = "Plant code not in vPIC plant patterns (BMW)";
        return;
    }
    if (work.Source != TypeCodeSource::Etk) {
        result.Plant_Desc = std::string(plants) + " (per type-code vPIC data)";
        return;
    }
    const std::string werk = werkOfLetter(plants, work.PlantLetter);
    if (werk.empty()) {
        result.Plant_Desc = "plant '" + work.PlantLetter + "' (not among this code's ETK plants - verify VIN)";
        return;
    }
    const std::string name = decoder.findWerkName(werk);
    if (!name.empty()) {
        result.Plant_Desc = name + " (werk " + werk + ") [ETK, shared-werk name]";
    } else {
        result.Plant_Desc = "plant '" + work.PlantLetter + "' (werk " + werk + ") [ETK]";
    }
}
