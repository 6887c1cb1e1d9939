// Data-source text for the about screen; rewritten by the data generator.
#pragma once

inline constexpr char AboutBmwDataPrimary[] = "no catalogue type codes embedded yet";
