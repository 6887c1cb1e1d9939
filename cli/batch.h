// The batch and argument run: every standard-input line, then every VIN
// argument, decoded and written in the chosen format.
#pragma once

#include <string>

#include "cli/options.h"
#include "cli/rows.h"

class Decoder;

// References into the run state that main owns; one per run.
struct BatchContext {
    int32_t& Year;
    Decoder& DecoderRef;
    bool& UsageErrorSeen;
    bool& InvalidSeen;
    bool& Strict;
    OutputFormat& Format;
    HeaderState& Header;
    char& Separator;
};

// The reason text for a non-empty VIN text that fails the syntax check.
std::string describeInvalidVin(const std::string& vin);

// Trims, skips empty and "#" inputs, upper-cases, checks an asserted year,
// decodes and writes one input; records what the exit code needs.
void processInputLine(BatchContext& context, const std::string& input);

// Runs the whole batch and argument mode and returns its exit code: 1 after a
// --year contradiction or a failed read of standard input or write of
// standard output, else 2 after an invalid input (or, strict, a failing
// check digit), else 0.
int runBatch(Decoder& decoder, RunOptions& options);
