// Data-source text for the about screen; rewritten by the data generator.
#pragma once

inline constexpr char AboutBmwRanges[] = "no VIN-range data embedded yet";
