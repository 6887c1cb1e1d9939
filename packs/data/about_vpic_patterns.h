// Data-source text for the about screen; rewritten by the data generator.
#pragma once

inline constexpr char AboutVpicPatterns[] = "no vPIC pattern pack embedded yet";
