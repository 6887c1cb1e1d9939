/*
 * Holds the Ford lookup helpers: a join of a multimap key's distinct values, the heavy-GVWR code
 * test, and a map lookup with fallback text.
 */
#include <vector>

#include "ford/ford_helpers.h"
#include "tables/decoder.h"

std::string Decoder::joinDistinctValues(const StringMultimap& table, const std::string& key) {
    const std::vector<std::string>* values = table.find(key);
    // An absent key gives an empty string; the Ford callers then put their own text in.
    if (values == nullptr) return std::string();
    // Points into the table's own strings; the linear scan keeps first-seen order, so values "A",
    // "B", "A" join to "A | B".
    std::vector<const std::string*> taken;
    for (const std::string& value : *values) {
        bool seen = false;
        for (const std::string* t : taken) {
            if (*t == value) {
                seen = true;
                break;
            }
        }
        if (!seen) taken.push_back(&value);
    }
    std::string joined;
    for (size_t i = 0; i < taken.size(); ++i) {
        if (i > 0) joined += " | ";
        joined += *taken[i];
    }
    return joined;
}

bool isHeavyGvwrCode(const std::string& code) {
    static const char* const Heavy[] = {"K", "L", "M", "3", "4", "5", "6", "7", "8"};
    for (const char* h : Heavy) {
        if (code == h) return true;
    }
    return false;
}

std::string lookupFordText(const StringMap& table, const std::string& key, const char* missText) {
    const std::string* text = table.find(key);
    return text != nullptr ? *text : std::string(missText);
}
