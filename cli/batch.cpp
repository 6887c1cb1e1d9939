/*
 * Runs the non-interactive mode. runBatch builds one BatchContext of references to its local flags
 * and the options, feeds each standard-input line (when batch is set) and then each VIN argument
 * to processInputLine, and turns the flags into the exit code. processInputLine trims and filters
 * an input, checks an asserted year against position 10, decodes it, and writes a human report or
 * a delimited row. Diagnostics go to standard error, and the run stops once standard output fails.
 */
#include "cli/batch.h"

#include <cstdio>
#include <iostream>
#include <utility>

#include "cli/program_info.h"
#include "cli/text.h"
#include "core/vin_core.h"
#include "tables/decoder.h"

std::string describeInvalidVin(const std::string& vin) {
    // Length is checked first. For example, "ABC" gives "wrong length (3 chars; expected 11 or
    // 17)" without looking at its characters.
    if (vin.size() != 11 && vin.size() != 17) {
        return "wrong length (" + std::to_string(vin.size()) + " chars; expected 11 or 17)";
    }
    for (char c : vin) {
        if (!isAsciiAlnum(static_cast<unsigned char>(c))) return std::string("invalid character '") + c + "'";
        // Only upper-case I, O and Q are tested, since processInputLine upper-cases its input
        // before decoding.
        if (c == 'I' || c == 'O' || c == 'Q') {
            return std::string("illegal character '") + c + "' (I, O, Q not allowed in VINs)";
        }
    }
    // Not reached for a text that fails the syntax check.
    return "invalid format";
}

namespace {

void writeLine(std::ostream& stream, const std::string& text) {
    stream.write(text.data(), static_cast<std::streamsize>(text.size()));
}

// Output counts as failed when either the C++ stream or the C stdout stream carries an error.
bool standardOutputFailed() { return std::cout.bad() || std::ferror(stdout) != 0; }

}  // namespace

void processInputLine(BatchContext& context, const std::string& input) {
    std::string trimmed = trimCopy(input);
    // The comment test runs on the trimmed text, so "  # note" is skipped as well.
    if (!trimmed.empty() && trimmed[0] == '#') return;
    const std::string vin = toUpperCopy(std::move(trimmed));
    if (vin.empty()) return;

    // The year is checked only for VINs that pass the format check. An 11-character VIN gets a
    // note and is still decoded. A contradiction counts as a usage error (exit 1), and nothing is
    // written to standard output for that input.
    if (context.Year != 0 && isValidVinFormat(vin)) {
        if (vin.size() == 11) {
            writeLine(std::cerr, std::string(ProgramName) +
                                     ": note: --year does not apply to the 11-char 1980 format; ignored for " + vin +
                                     "\n");
        } else if (!context.DecoderRef.isYearConsistent(vin, context.Year)) {
            writeLine(std::cerr, std::string(ProgramName) + ": --year " + std::to_string(context.Year) +
                                     " is inconsistent with position 10 ('" + vin[9] + "') of " + vin + "\n");
            context.UsageErrorSeen = true;
            return;
        }
    }

    const DecodeResult result = context.DecoderRef.decodeVin(vin, context.Year);
    // A Period of "Invalid" marks a syntax failure; it leads to exit code 2 unless a code-1
    // condition also occurs.
    const bool invalid = result.Period == "Invalid";
    if (invalid) context.InvalidSeen = true;
    if (context.Strict && result.CheckDigitStatus == "FAIL") context.InvalidSeen = true;

    // In human format an invalid VIN gets one line instead of a report. CSV and TSV still write a
    // row, so each decoded input gives one row.
    if (invalid && context.Format == OutputFormat::HUMAN) {
        writeLine(std::cout, "Invalid VIN: " + vin + " (" + describeInvalidVin(vin) + ")\n");
        return;
    }
    // Called before each written result; the shared HeaderState carries the run's format,
    // separator and headerPrinted flag.
    printRowHeader(context.Header);
    if (context.Format == OutputFormat::HUMAN) {
        context.DecoderRef.printReport(result);
    } else {
        printRow(result, context.Separator);
    }
}

int runBatch(Decoder& decoder, RunOptions& options) {
    bool usageErrorSeen = false;
    bool invalidSeen = false;
    bool headerPrinted = false;
    // The separator is a tab only for TSV; every other format gets a comma.
    char separator = options.Format == OutputFormat::TSV ? '\t' : ',';
    HeaderState header{options.Format, headerPrinted, separator};
    BatchContext context{options.Year, decoder,        usageErrorSeen, invalidSeen,
                         options.Strict, options.Format, header,         separator};

    // Once standard output is broken nothing more can be delivered, so the
    // run stops there instead of decoding the rest for nothing.
    bool readFailed = false;
    if (options.Batch) {
        std::string line;
        bool firstLine = true;
        while (!standardOutputFailed() && std::getline(std::cin, line)) {
            // Only the first line can carry a byte-order mark, so later lines are left as read.
            if (firstLine && line.starts_with(ByteOrderMark)) line.erase(0, ByteOrderMark.size());
            firstLine = false;
            processInputLine(context, line);
        }
        // Reaching end of input is not an error; only the bad bit or the C error flag counts as a
        // failed read.
        readFailed = std::cin.bad() || std::ferror(stdin) != 0;
    }
    for (const std::string& vin : options.Vins) {
        if (standardOutputFailed()) break;
        processInputLine(context, vin);
    }
    std::cout.flush();
    // Both buffers are flushed before the check, so a write that fails only at the final flush is
    // still reported.
    const bool writeFailed = std::fflush(stdout) != 0 || standardOutputFailed();

    if (readFailed) writeLine(std::cerr, std::string(ProgramName) + ": error reading standard input\n");
    if (writeFailed) writeLine(std::cerr, std::string(ProgramName) + ": error writing standard output\n");
    // The exit code 1 takes precedence over 2, so an invalid VIN seen in a run that also failed
    // shows only as 1.
    if (usageErrorSeen || readFailed || writeFailed) return 1;
    return invalidSeen ? 2 : 0;
}
