// Any bytes as a command line: the input split at NUL bytes into arguments
// after the program name, read by parseOptions. Every outcome is checked
// against the parser's own promises.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "cli/options.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<std::string> args{"quorvantelix"};
    std::string current;
    for (size_t i = 0; i < size; ++i) {
        if (data[i] == 0) {
            args.push_back(current);
            current.clear();
        } else {
            current.push_back(static_cast<char>(data[i]));
        }
    }
    if (size > 0) args.push_back(current);

    // argv as main receives it, with the terminating null pointer.
    std::vector<const char*> argv;
    for (const std::string& a : args) argv.push_back(a.c_str());
    argv.push_back(nullptr);
    const RunOptions options = parseOptions(static_cast<int>(args.size()), argv.data());

    // An error always carries its message; a year is 0 or in range.
    if (options.UsageError == options.UsageErrorMessage.empty()) std::abort();
    if (options.Year != 0 && (options.Year < 1980 || options.Year > 2039)) std::abort();
    if (options.Vins.size() >= args.size()) std::abort();
    return 0;
}
