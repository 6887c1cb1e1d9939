// Data-source text for the about screen; rewritten by the data generator.
#pragma once

inline constexpr char AboutWmiRegistry[] = "no WMI registry embedded yet";
