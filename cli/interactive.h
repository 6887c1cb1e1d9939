// The console dialogue: one VIN at a time until the user declines.
#pragma once

#include "cli/options.h"

class Decoder;

// Banner, prompt, report, question; farewell at a "no" or the end of input.
// Always returns 0.
int runInteractive(Decoder& decoder, const RunOptions& options);
