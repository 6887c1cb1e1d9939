// Number of doors from the catalogue body style, for the human report.
#include <string>

#include "tables/decoder.h"

namespace {

struct BodyDoors {
    const char* Body;
    const char* Doors;
};

// Whole upper-cased body texts and their door counts. No text appears twice,
// so the order of the rows never changes an answer.
const BodyDoors DoorRows[] = {
    {"TOURING (WAGON)", "5"}, {"WAGON", "5"}, {"GRAN COUPE (5-DOOR)", "5"}, {"GRAN TURISMO", "5"},
    {"SAV (SUV)", "5"},       {"SAC", "5"},   {"MPV", "5"},                 {"TOU", "5"},
    {"KOM", "5"},             {"LGB", "5"},   {"GT", "5"},                  {"SAV", "5"},
    {"4-T", "4"},             {"4-DOOR", "4"},
    {"COM", "3"},             {"COMPACT", "3"},
    {"COUPE", "2"},           {"CONVERTIBLE", "2"}, {"ROADSTER", "2"},     {"CONVERTIBLE (4-SEAT)", "2"},
    {"COU", "2"},             {"CAB", "2"},   {"CBR", "2"},                 {"CAB4", "2"},
    {"VER", "2"},             {"REA", "2"},   {"RDS", "2"},                 {"ROA", "2"},
    {"2-T", "2"},             {"2-DOOR", "2"},
};

// Sedans count four doors, except in the series CMSP and VET, whose sedan
// rows give no door count.
const char* const SedanRows[] = {"SEDAN", "LIM", "LIM."};

}  // namespace

const char* Decoder::deriveDoorCount(const std::string& bodyStyle, const std::string& seriesCode) {
    std::string upper = bodyStyle;
    for (char& c : upper) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    for (const BodyDoors& row : DoorRows) {
        if (upper == row.Body) return row.Doors;
    }
    for (const char* sedan : SedanRows) {
        if (upper == sedan) return (seriesCode == "CMSP" || seriesCode == "VET") ? nullptr : "4";
    }
    return nullptr;
}
