/*
 * Builds the report's glossary line. glossaryScanText joins the equipment and fluid texts into one
 * string. glossaryItems then scans that string for runs of capitals and digits, looks each run up
 * in the glossary map, and lists each hit once.
 */
#include "cli/glossary.h"

#include <vector>

#include "core/vin_core.h"

std::string glossaryScanText(const DecodeResult& result) {
    std::string text = result.EquipmentHuman;
    text += ' ';
    text += result.FluidsNote;
    for (const std::string& line : result.FluidVariantLines) {
        text += ' ';
        text += line;
    }
    return text;
}

std::string glossaryItems(std::string_view text, const StringMap& glossary) {
    std::vector<std::string_view> listed;
    std::string items;
    size_t p = 0;
    const size_t n = text.size();
    while (p < n) {
        const unsigned char c = static_cast<unsigned char>(text[p]);
        // A candidate starts only at an upper-case letter that is not preceded by a letter or
        // digit; in "xABS", for example, no candidate starts at 'A'.
        if (!isAsciiUpper(c) || (p > 0 && isAsciiAlnum(static_cast<unsigned char>(text[p - 1])))) {
            ++p;
            continue;
        }
        size_t e = p + 1;
        while (e < n && (isAsciiUpper(static_cast<unsigned char>(text[e])) || isAsciiDigit(static_cast<unsigned char>(text[e])))) ++e;
        const size_t length = e - p;
        // A run too short or too long is skipped whole; so is the upper-case
        // front of a mixed-case word.
        if (length >= 2 && length <= 5 && !(e < n && isAsciiAlnum(static_cast<unsigned char>(text[e])))) {
            const std::string_view candidate = text.substr(p, length);
            const std::string* meaning = glossary.find(candidate);
            bool already = false;
            // The duplicate check is a linear scan; the stored views point into the scanned text,
            // which outlives the loop.
            for (std::string_view seen : listed) already = already || seen == candidate;
            if (meaning && !already) {
                listed.push_back(candidate);
                if (!items.empty()) items += "; ";
                items += candidate;
                items += " = ";
                items += *meaning;
            }
        }
        // Jumping to the run's end means no part of a run is ever tried as a candidate of its own.
        p = e;
    }
    return items;
}
