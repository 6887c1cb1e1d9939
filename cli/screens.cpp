/*
 * Writes the version line and the about screen. The about screen prints fixed texts between rule
 * lines, using printf for the fixed part. It then prints one line per embedded data source, using
 * std::cout. Each data-source text comes from the generated headers included above, next to the
 * data they describe.
 */
#include "cli/screens.h"

#include <cstdio>
#include <iostream>
#include <string>

#include "cli/program_info.h"
#include "packs/data/about_bmw_equipment.h"
#include "packs/data/about_bmw_ranges.h"
#include "packs/data/about_vpic_patterns.h"
#include "packs/data/about_wmi_registry.h"
#include "tables/rows/about_bmw_catalogue.h"
#include "tables/rows/about_bmw_fluids.h"
#include "tables/rows/about_bmw_glossary.h"
#include "tables/rows/about_bmw_series_names.h"
#include "tables/rows/about_bmw_vpic.h"

namespace {

// Printed between every two sections of the about screen.
const char SeparatorLine[] = "-------------------------------------------\n";

// Six lines; the last line break leaves an empty line under them.
const char DescriptionText[] =
    "Quorvantelix decodes Vehicle Identification Numbers (VINs)\n"
    "across multiple makes:\n"
    "  * Ford  - deep decode: 1980 (11-char), 1981-1996, 1999+\n"
    "  * BMW   - 17-char type-code decode (ETK all-markets to 2020, +vPIC US)\n"
    "  * Other - structural decode: WMI, model year, check digit\n"
    "Formerly released as Quorvan VIN Tool; initial release date below.\n";

const char ContactAddress[] = "ysko@example.com";

const char LicenceLine[] = "License: freeware, free for personal and commercial use.\n";

// Starts with a line break so the text begins under "Disclaimer: "; the
// last line has none, the format supplies it.
const char DisclaimerText[] =
    "\n"
    "This software is provided \"as is\", without\n"
    "warranties of any kind, express or implied. In no event shall the\n"
    "author(s) or contributor(s) be liable for any claim, damages or\n"
    "other liability, whether in an action of contract, tort or\n"
    "otherwise, arising from, out of or in connection with the software\n"
    "or the use or other dealings in the software. This includes, but\n"
    "is not limited to, direct, indirect, incidental, special,\n"
    "exemplary or consequential damages, loss of data or profits, and\n"
    "business interruption. Decoded results are informational only\n"
    "and may be incomplete or incorrect; verify them against official\n"
    "manufacturer documentation before relying on them. The author(s)\n"
    "and contributor(s) disclaim all warranties, including those of\n"
    "merchantability and fitness for a particular purpose.\n"
    "Use of this software implies agreement to this disclaimer.";

// Label is written directly before Text with nothing added, so each label carries its own trailing
// space.
struct DataSourceLine {
    const char* Label;
    const char* Text;
};

// The texts are written by the data generators next to the data they made,
// so the screen always describes what this build embeds.
const DataSourceLine DataSources[] = {
    {"BMW ranges: ", AboutBmwRanges},
    {"BMW fluids: ", AboutBmwFluids},
    {"vPIC patterns: ", AboutVpicPatterns},
    {"BMW equipment: ", AboutBmwEquipment},
    {"WMI registry: ", AboutWmiRegistry},
    {"BMW data (primary): ", AboutBmwDataPrimary},
    {"BMW series names: ", AboutBmwSeriesNames},
    {"BMW glossary: ", AboutBmwGlossary},
    {"BMW data (vPIC): ", AboutBmwDataVpic},
};

}  // namespace

// Flushed, so the line is out before the program goes on.
void printVersionLine() {
    std::cout << ProgramName << " v" << ProgramVersion << '\n' << std::flush;
}

// The sections print in a fixed order. The contact line joins the maker name and the address with
// one space.
void printAboutScreen() {
    std::printf("%s", SeparatorLine);
    std::printf("%s v%s  (build %s)\n", ProgramName, ProgramVersion, BuildDate);
    std::printf("Author: %s\n", MakerName);
    std::printf("%s", SeparatorLine);
    std::printf("%s\n", DescriptionText);
    std::printf("%s", SeparatorLine);
    const std::string contact = std::string(MakerName) + " " + ContactAddress;
    std::printf("Contact: %s\n", contact.c_str());
    std::printf("%s", SeparatorLine);
    std::printf("%s", LicenceLine);
    std::printf("%s", SeparatorLine);
    // DisclaimerText starts with a line feed and has no final one, so this format's "\n" ends it
    // before the Initial Release line.
    std::printf("Disclaimer: %s\nInitial Release: (%s)\n", DisclaimerText, InitialReleaseDate);
    std::printf("%s", SeparatorLine);
    // Each data-source line is built as one string, then written and flushed.
    for (const DataSourceLine& line : DataSources) {
        std::string text = line.Label;
        text += line.Text;
        text += '\n';
        std::cout << text << std::flush;
    }
}
