// Names for ETK werks and the known-plants text of a type code's plant list.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tables/decoder.h"

std::string Decoder::findWerkName(const std::string& werk) const {
    const std::string* letters = BmwWerkPlantLetters.find(werk);
    if (letters == nullptr) return std::string();
    // The letters stand in priority order; the first one vPIC names wins.
    for (char letter : *letters) {
        if (const std::string* name = BmwVpicPlants.find(std::string_view(&letter, 1))) return *name;
    }
    return std::string();
}

// A plant list is "letter=werk" items joined by ";". Items whose first "="
// is not their second character are skipped; the werk may be empty. Werks
// are listed in order of first appearance, each with its distinct letters.
std::string Decoder::describeKnownPlants(std::string_view plants) const {
    std::vector<std::pair<std::string, std::string>> groups;  // werk, letters
    size_t start = 0;
    while (start <= plants.size()) {
        size_t end = plants.find(';', start);
        if (end == std::string_view::npos) end = plants.size();
        std::string_view item = plants.substr(start, end - start);
        if (item.size() >= 2 && item[0] != '=' && item[1] == '=') {
            const char letter = item[0];
            const std::string werk(item.substr(2));
            auto group = groups.begin();
            while (group != groups.end() && group->first != werk) ++group;
            if (group == groups.end()) {
                groups.emplace_back(werk, std::string());
                group = groups.end() - 1;
            }
            if (group->second.find(letter) == std::string::npos) group->second.push_back(letter);
        }
        start = end + 1;
    }

    std::string text;
    for (const auto& [werk, letters] : groups) {
        std::string name = findWerkName(werk);
        for (size_t i = 0; name.empty() && i < letters.size(); ++i) {
            if (const std::string* own = BmwVpicPlants.find(std::string_view(&letters[i], 1))) name = *own;
        }
        std::string entry;
        if (!name.empty()) {
            entry = name + " (werk " + werk + ")";
        } else if (letters == "?") {
            entry = "werk " + (werk == "?" ? std::string("unknown") : werk) + " (pre-VIN)";
        } else if (letters.size() == 1) {
            entry = "plant char '" + letters + "' (werk " + werk + ")";
        } else {
            entry = "plant chars ";
            for (size_t i = 0; i < letters.size(); ++i) {
                if (i > 0) entry += '/';
                entry += letters[i];
            }
            entry += " (werk " + werk + ")";
        }
        if (!text.empty()) text += ", ";
        text += entry;
    }
    return text;
}
