// The usage text, the one help screen; also written after an option error.
#pragma once

#include <ostream>

extern const char UsageText[];

// Writes the version line and the usage text (37 lines), no flush.
std::ostream& printUsage(std::ostream& out);
