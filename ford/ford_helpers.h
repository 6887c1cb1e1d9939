// Helpers shared by the Ford decoders.
#pragma once

#include <string>

#include "tables/table_kinds.h"

// True for the GVWR classes above 10,000 lb of either 17-character scheme
// ("K", "L", "M" before 1999; "3" to "8" from 1999). For such a vehicle the
// model-year cycle cannot be told from the VIN. Exact, case-sensitive match.
bool isHeavyGvwrCode(const std::string& code);

// The table's text for key, or missText when the key is absent. Never inserts.
std::string lookupFordText(const StringMap& table, const std::string& key, const char* missText);
