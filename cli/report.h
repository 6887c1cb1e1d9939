// The human-readable report of one decode result.
#pragma once

#include <string>

#include "core/decode_result.h"
#include "tables/table_kinds.h"

// True for the four periods that only the Ford decoders write.
bool isFordPeriod(const std::string& period);

// Appends the whole report, every line ended by '\n'. An invalid result gives
// its one notice line. The Ford layout is chosen by a Ford period, BMW by the
// BMW period, every other result gets the other-makes layout.
void appendReport(std::string& out, const DecodeResult& result, const StringMap& seriesNames,
                  const StringMap& glossary);

// Writes text to standard output, flushing after every line.
void writeFlushedLines(const std::string& text);
