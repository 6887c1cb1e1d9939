// Program entry: read the options, answer an error or a screen request, or
// build the decoder and run the batch and argument mode or the dialogue.
#ifdef _WIN32
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#endif

#include <iostream>

#include "cli/batch.h"
#include "cli/interactive.h"
#include "cli/options.h"
#include "cli/program_info.h"
#include "cli/screens.h"
#include "cli/usage.h"
#include "tables/decoder.h"

int main(int argc, char** argv) {
#ifdef _WIN32
    // Keep the loader from picking up libraries planted next to the program
    // or in the working directory; a failure changes nothing.
    SetDefaultDllDirectories(LOAD_LIBRARY_SEARCH_SYSTEM32);
#endif
    RunOptions options = parseOptions(argc, argv);
    if (options.UsageError) {
        std::cerr << ProgramName << ": " << options.UsageErrorMessage << "\n\n";
        printUsage(std::cerr);
        return 1;
    }
    if (options.ShowHelp) {
        printUsage(std::cout);
        return 0;
    }
    if (options.ShowVersion) {
        printVersionLine();
        return 0;
    }
    if (options.ShowAbout) {
        printAboutScreen();
        return 0;
    }
    Decoder decoder;
    if (options.Batch || !options.Vins.empty()) return runBatch(decoder, options);
    return runInteractive(decoder, options);
}
