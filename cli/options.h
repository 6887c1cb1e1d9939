// The command line, read once into RunOptions before anything else happens.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

enum class OutputFormat : int32_t { HUMAN = 0, CSV = 1, TSV = 2 };

struct RunOptions {
    int32_t Year = 0;  // 0: no --year; else 1980-2039
    OutputFormat Format = OutputFormat::HUMAN;
    bool Strict = false;
    bool Batch = false;
    bool ShowHelp = false;
    bool ShowVersion = false;
    bool ShowAbout = false;
    bool EndOfOptions = false;
    std::vector<std::string> Vins;  // as typed: not trimmed, not upper-cased
    bool UsageError = false;
    std::string UsageErrorMessage;
};

// Collects option errors: every call raises the flag, only the first
// non-empty message is kept.
struct UsageErrorRecorder {
    bool& UsageError;
    std::string& UsageErrorMessage;
    void operator()(const std::string& message) const;
};

// Reads argv[1..argc-1] in order. Stops at the first option error, which is
// then recorded in UsageError/UsageErrorMessage; later arguments are not seen.
RunOptions parseOptions(int argc, const char* const* argv);
