// Data-source text for the about screen; rewritten by the data generator.
#pragma once

inline constexpr char AboutBmwDataVpic[] = "no vPIC-derived BMW tables embedded yet";
