/*
 * Turns the command line into a RunOptions. parseOptions walks argv once, sets flags, collects VIN
 * arguments and passes --year and --format values to takeYear and takeFormat. Errors go through a
 * UsageErrorRecorder that holds references to the options' error fields, and the loop stops at the
 * first error. main then checks, in order, usage error, help, version and about before any run.
 */
#include "cli/options.h"

#include <string_view>

#include "cli/text.h"
#include "core/vin_core.h"

void UsageErrorRecorder::operator()(const std::string& message) const {
    UsageError = true;
    // Only the first message is kept; later calls still set the flag.
    if (UsageErrorMessage.empty()) UsageErrorMessage = message;
}

namespace {

// Exactly four ASCII digits in 1980-2039; records the matching error otherwise.
bool takeYear(std::string_view value, RunOptions& options, const UsageErrorRecorder& recordUsageError) {
    if (value.size() != 4) {
        recordUsageError("--year must be a 4-digit year (1980-2039)");
        return false;
    }
    int32_t year = 0;
    for (char c : value) {
        if (!isAsciiDigit(static_cast<unsigned char>(c))) {
            recordUsageError("--year must be a 4-digit year (1980-2039)");
            return false;
        }
        // Exactly four digits give at most 9999, so this cannot overflow.
        year = year * 10 + (c - '0');
    }
    if (year < 1980 || year > 2039) {
        recordUsageError("--year out of range (1980-2039)");
        return false;
    }
    options.Year = year;
    return true;
}

bool takeFormat(const std::string& value, RunOptions& options, const UsageErrorRecorder& recordUsageError) {
    // Matching ignores case, so "Csv" selects CSV, but the error message repeats the value as
    // typed.
    std::string upper = toUpperCopy(value);
    if (upper == "HUMAN") {
        options.Format = OutputFormat::HUMAN;
    } else if (upper == "CSV") {
        options.Format = OutputFormat::CSV;
    } else if (upper == "TSV") {
        options.Format = OutputFormat::TSV;
    } else {
        recordUsageError("unknown --format '" + value + "' (use human, csv or tsv)");
        return false;
    }
    return true;
}

}  // namespace

RunOptions parseOptions(int argc, const char* const* argv) {
    RunOptions options;
    const UsageErrorRecorder recordUsageError{options.UsageError, options.UsageErrorMessage};
    for (int i = 1; i < argc && !options.UsageError; ++i) {
        const std::string arg = argv[i];
        // Only the first "--" ends options; a later "--" is kept as a VIN argument.
        if (!options.EndOfOptions && arg == "--") {
            options.EndOfOptions = true;
            continue;
        }
        // A lone "-" is too short to be an option, so it selects batch input, and it does so even
        // after "--". After "--", text such as "-x" is taken as a VIN.
        const bool isOption = !options.EndOfOptions && arg.size() >= 2 && arg[0] == '-';
        if (!isOption) {
            if (arg == "-") {
                options.Batch = true;
            } else {
                options.Vins.push_back(arg);
            }
            continue;
        }
        if (arg == "-h" || arg == "--help") {
            options.ShowHelp = true;
        } else if (arg == "-v" || arg == "--version") {
            options.ShowVersion = true;
        } else if (arg == "--about") {
            options.ShowAbout = true;
        } else if (arg == "--batch") {
            options.Batch = true;
        } else if (arg == "--strict") {
            options.Strict = true;
        } else if (arg == "--year") {
            if (i + 1 >= argc) {
                recordUsageError("--year requires a 4-digit year");
                break;
            }
            // The next argument is taken as the value even if it starts with "-", so "--year
            // --batch" is a format error.
            if (!takeYear(argv[++i], options, recordUsageError)) break;
        } else if (arg.starts_with("--year=")) {
            // "--year=" with nothing after it has length 0 and fails the four-digit check.
            if (!takeYear(std::string_view(arg).substr(7), options, recordUsageError)) break;
        } else if (arg == "--format") {
            if (i + 1 >= argc) {
                recordUsageError("--format requires: human, csv or tsv");
                break;
            }
            if (!takeFormat(argv[++i], options, recordUsageError)) break;
        } else if (arg.starts_with("--format=")) {
            if (!takeFormat(arg.substr(9), options, recordUsageError)) break;
        } else {
            recordUsageError("unknown option '" + arg + "'");
            break;
        }
    }
    // Help, version and about flags do not stop parsing, so a later bad option still ends in a
    // usage error.
    return options;
}
