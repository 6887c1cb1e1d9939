// Runs a fuzz target over saved inputs without libFuzzer, so the corpus is a
// regression suite on any compiler. Arguments: files or directories.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

// Defined by whichever fuzz target is linked with this file; called once per input.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace fs = std::filesystem;

static bool runFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "cannot read %s\n", path.string().c_str());
        return false;
    }
    // The whole file as raw bytes; an empty file is still passed on, with size 0.
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    return true;
}

int main(int argc, char** argv) {
    size_t count = 0;
    bool ok = true;
    for (int i = 1; i < argc; ++i) {
        fs::path arg(argv[i]);
        std::error_code ec;
        // Anything that is not a directory, including a path whose status cannot be read, is tried
        // as a file.
        if (fs::is_directory(arg, ec)) {
            std::vector<fs::path> files;
            for (const auto& entry : fs::recursive_directory_iterator(arg, ec))
                if (entry.is_regular_file()) files.push_back(entry.path());
            // Sorted so a directory replays in the same order on every run.
            std::sort(files.begin(), files.end());
            for (const auto& f : files) {
                // runFile is called before && so one unreadable file does not skip the rest.
                ok = runFile(f) && ok;
                ++count;
            }
        } else {
            ok = runFile(arg) && ok;
            ++count;
        }
    }
    std::printf("replayed %zu inputs\n", count);
    // Fails when any file was unreadable or no input was replayed, so an empty or mistyped corpus
    // path is not a silent pass.
    return ok && count > 0 ? 0 : 1;
}
