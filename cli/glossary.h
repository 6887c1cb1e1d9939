// The report's glossary line: meanings of the abbreviations a BMW report uses.
#pragma once

#include <string>
#include <string_view>

#include "core/decode_result.h"
#include "tables/table_kinds.h"

// EquipmentHuman, a blank, FluidsNote, then a blank and each variant line.
std::string glossaryScanText(const DecodeResult& result);

// "ABC = meaning; XY = meaning" for every glossary abbreviation in the text,
// each once, in order of first occurrence; empty when none is found.
// A candidate is a whole run of 2-5 upper-case letters and digits that begins
// with a letter, does not follow a letter or digit and is not followed by a
// lower-case letter.
std::string glossaryItems(std::string_view scanText, const StringMap& glossary);
