// The vPIC step: matches a partly decoded record's VIN against the pattern
// pack and writes what it finds into the record.
#include <cstdint>
#include <limits>
#include <utility>

#include "core/vin_core.h"
#include "tables/decoder.h"

std::string joinNonEmpty(std::initializer_list<std::string_view> parts, std::string_view separator) {
    std::string joined;
    for (std::string_view part : parts) {
        if (part.empty()) continue;
        if (!joined.empty()) joined.append(separator);
        joined.append(part);
    }
    return joined;
}

namespace {

// The run of decimal digits that begins the text, as a number; 0 without one.
// Saturates instead of overflowing, so any text is safe to read.
int32_t leadingYear(std::string_view text) {
    int64_t value = 0;
    for (char c : text) {
        if (!isAsciiDigit(static_cast<unsigned char>(c))) break;
        value = value * 10 + (c - '0');
        if (value > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    }
    return static_cast<int32_t>(value);
}

// Appends "item suffix" as one more ", "-joined item when item is not empty.
void appendItem(std::string& text, const std::string& item, std::string_view suffix) {
    if (item.empty()) return;
    if (!text.empty()) text += ", ";
    text += item;
    text += suffix;
}

void writeVpicMembers(VpicResult& found, DecodeResult& record, bool keepPlantDesc) {
    auto& e = found.Elements;
    if (!e[VpicElement::Make].empty() && record.Make == "Unknown") record.Make = e[VpicElement::Make];
    record.VpicModel = std::move(e[VpicElement::Model]);
    record.VpicSeriesTrim = joinNonEmpty({joinNonEmpty({e[VpicElement::Series], e[VpicElement::Series2]}, "/"),
                                          joinNonEmpty({e[VpicElement::Trim], e[VpicElement::Trim2]}, "/")},
                                         ", ");
    record.VpicBody = std::move(e[VpicElement::BodyClass]);
    record.VpicFuel = std::move(e[VpicElement::FuelTypePrimary]);
    record.VpicDrive = std::move(e[VpicElement::DriveType]);

    std::string engine;
    appendItem(engine, e[VpicElement::EngineModel], "");
    appendItem(engine, e[VpicElement::EngineNumberOfCylinders], " cyl");
    appendItem(engine, e[VpicElement::DisplacementL], " L");
    appendItem(engine, e[VpicElement::EngineBrakeHpFrom], " hp");
    appendItem(engine, e[VpicElement::ElectrificationLevel], "");
    record.VpicEngine = std::move(engine);

    std::string plant = joinNonEmpty({e[VpicElement::PlantCity], e[VpicElement::PlantState], e[VpicElement::PlantCountry]}, ", ");
    const std::string& company = e[VpicElement::PlantCompanyName];
    if (!company.empty()) {
        if (!plant.empty()) plant += ' ';
        plant += '(';
        plant += company;
        plant += ')';
    }
    record.VpicPlant = std::move(plant);

    if (!record.VpicModel.empty()) record.Series_Desc = "decoded via vPIC patterns (see below)";
    if (!record.VpicPlant.empty() && !keepPlantDesc) record.Plant_Desc = record.VpicPlant + " [vPIC]";
}

}  // namespace

// A small-volume maker's patterns sit under its six-character key (positions
// 1-3 and 12-14), as in the registry, so that key is used whenever the index
// holds a block for it; otherwise the WMI, padded with spaces.
void Decoder::applyVpicPatterns(const std::string& vin, DecodeResult& record, bool keepPlantDesc) {
    loadVpicPatterns();
    const int32_t year = leadingYear(record.ModelYear);
    if (year <= 1979) return;

    const std::string_view subject = vin.size() > 3 ? std::string_view(vin).substr(3) : std::string_view();
    std::string_view key = record.WMI;
    char smallVolumeKey[6];
    if (vin.size() == 17) {
        smallVolumeKey[0] = vin[0];
        smallVolumeKey[1] = vin[1];
        smallVolumeKey[2] = vin[2];
        smallVolumeKey[3] = vin[11];
        smallVolumeKey[4] = vin[12];
        smallVolumeKey[5] = vin[13];
        const std::string_view candidate(smallVolumeKey, sizeof smallVolumeKey);
        if (hasVpicBlock(candidate)) key = candidate;
    }

    if (!record.YearAmbiguous) {
        VpicResult outcome;
        matchVpicPatterns(key, subject, year, outcome);
        if (outcome.Found) writeVpicMembers(outcome, record, keepPlantDesc);
        return;
    }

    // The other year of the 30-year cycle; the pack decides between them only
    // when exactly one of the two has evidence: an assignment of a pattern
    // that does not lean on the check-digit mark. Counting the patterns that
    // carry the mark, nearly all of them plant patterns, would leave most
    // years undecided; their values still fill the record.
    const int32_t years[2] = {year, year >= 2010 ? year - 30 : year + 30};
    VpicResult runs[2];
    bool applied[2] = {false, false};
    bool evidence[2] = {false, false};
    matchVpicPatternsTwoYears(key, subject, years, runs, applied, evidence);
    int chosen = 0;
    if (evidence[0] != evidence[1]) {
        chosen = evidence[0] ? 0 : 1;
        record.ModelYear = std::to_string(years[chosen]) + " (resolved via vPIC schema window)";
        record.YearAmbiguous = false;
    }
    if (runs[chosen].Found) writeVpicMembers(runs[chosen], record, keepPlantDesc);
}
