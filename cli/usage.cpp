/*
 * Holds the help text and writes it after the program name and version, which form its first line.
 * The first of the two leading line feeds in UsageText ends that version line, and the second
 * leaves the empty line before the help proper.
 */
#include "cli/usage.h"

#include "cli/program_info.h"

// Follows the version line: an empty line, then the help proper.
const char UsageText[] =
    "\n"
    "\n"
    "Decode Vehicle Identification Numbers across multiple makes:\n"
    "Ford (deep: 1980 11-char, 1981-1996, 1999+), BMW (17-char type-code\n"
    "decode), and other makes (structural decode + check digit).\n"
    "\n"
    "USAGE:\n"
    "  Quorvantelix                       Interactive mode (prompts for VINs).\n"
    "  Quorvantelix <VIN> [VIN...]        Decode one or more VINs, then exit.\n"
    "  Quorvantelix --batch               Read VINs from stdin, one per line;\n"
    "                                     '#' comment lines are skipped.\n"
    "  Quorvantelix -                     Same as --batch (read stdin).\n"
    "\n"
    "OPTIONS:\n"
    "  -h, --help          Show this help and exit.\n"
    "  -v, --version       Show version and exit.\n"
    "      --about         Show author/license/disclaimer and exit.\n"
    "      --year YYYY      Assert the model year (1980-2039) to resolve the\n"
    "                       30-year VIN cycle for GVWR > 10,000 lb vehicles,\n"
    "                       where position 7 cannot. Rejected if it does not\n"
    "                       match the VIN's position-10 character. 17-char only.\n"
    "      --format FMT     Output format for non-interactive modes:\n"
    "                       human (default), csv, or tsv.\n"
    "      --strict         Treat a check-digit FAIL (North America / China)\n"
    "                       as a validation failure (affects exit code 2).\n"
    "      --              End of options; treat the rest as VINs.\n"
    "\n"
    "EXIT CODES:\n"
    "  0  All inputs valid and decoded.\n"
    "  1  Usage error (bad option, bad/inconsistent --year).\n"
    "  2  At least one VIN was invalid.\n"
    "\n"
    "EXAMPLES:\n"
    "  Quorvantelix 1FTEW1E86FFA12345\n"
    "  Quorvantelix WBA3A5C53DF602812              (BMW: 328i Sedan, F30)\n"
    "  Quorvantelix --year 2017 1FDXW36P5HEB12345\n"
    "  type vins.txt | Quorvantelix --batch --format csv > out.csv\n";

// Does not flush, leaving that to the caller, and returns the stream so the call can be chained.
std::ostream& printUsage(std::ostream& out) {
    out << ProgramName << " v" << ProgramVersion << UsageText;
    return out;
}
