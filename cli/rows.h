// CSV and TSV output: the 42 columns, field quoting, header and rows.
#pragma once

#include <string>
#include <string_view>

#include "cli/options.h"
#include "core/decode_result.h"

inline constexpr int ColumnCount = 42;
extern const char* const ColumnNames[ColumnCount];

// The run's once-only header state; references into the run's own variables.
struct HeaderState {
    OutputFormat& Format;
    bool& HeaderPrinted;
    char& Separator;
};

// The text to write for one field. A value starting with tab, LF, CR, + - = @
// gets a leading apostrophe (so spreadsheets do not run it as a formula).
// Comma separator: enclosed in double quotes (inner ones doubled) when it holds
// a comma, double quote, CR or LF. Any other separator: tab, LF and CR become
// spaces, nothing else changes.
std::string quoteField(const std::string& value, char separator);
// The same, appended to out without a temporary.
void appendQuotedField(std::string& out, std::string_view value, char separator);

// The 42 fields of a result joined by the separator, with no line end.
void appendRow(std::string& out, const DecodeResult& result, char separator);

// Writes the header line once per run, only for CSV and TSV.
void printRowHeader(HeaderState& header);
// Writes one row line to standard output, no flush.
void printRow(const DecodeResult& result, char separator);
