// Runs the built program with arguments and standard input and collects
// standard output, standard error and the exit code.
#pragma once

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

// Process environment handed to the child, so the program runs with the test's environment.
extern char** environ;

// Code stays -1 when the program could not be spawned.
struct RunResult {
    std::string Out;
    std::string Err;
    int Code = -1;
};

struct RunSetup {
    std::vector<std::string> Args;
    std::string Input;
    std::string StdinPath;   // overrides Input when set
    std::string StdoutPath;  // overrides capture when set
};

// Reads a file in binary mode; a file that cannot be opened gives an empty string.
inline std::string readWholeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

inline RunResult runProgram(const RunSetup& setup) {
    static int counter = 0;
    // Temporary names carry the process id and a per-process counter, so successive runs and
    // concurrent test processes do not share files.
    const std::string base = testing::TempDir() + "qv_cli_" + std::to_string(getpid()) + "_" + std::to_string(++counter);
    const std::string inPath = setup.StdinPath.empty() ? base + ".in" : setup.StdinPath;
    const std::string outPath = setup.StdoutPath.empty() ? base + ".out" : setup.StdoutPath;
    const std::string errPath = base + ".err";
    if (setup.StdinPath.empty()) {
        std::ofstream in(inPath, std::ios::binary);
        in << setup.Input;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // These actions open the three files as descriptors 0, 1 and 2 in the child before the program
    // starts, so its standard streams go to them.
    posix_spawn_file_actions_addopen(&actions, 0, inPath.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    std::vector<std::string> args;
    args.push_back(QV_BINARY);
    args.insert(args.end(), setup.Args.begin(), setup.Args.end());
    std::vector<char*> argv;
    // posix_spawn takes non-const char*. The pointers come from args, which must stay alive until
    // the spawn returns.
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    RunResult result;
    pid_t pid = 0;
    if (posix_spawn(&pid, QV_BINARY, &actions, nullptr, argv.data(), environ) == 0) {
        int status = 0;
        waitpid(pid, &status, 0);
        // A death by signal maps to 128 plus the signal number, as shells report it.
        result.Code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    posix_spawn_file_actions_destroy(&actions);
    // A caller-given output path is left in place and Out stays empty.
    if (setup.StdoutPath.empty()) {
        result.Out = readWholeFile(outPath);
        unlink(outPath.c_str());
    }
    result.Err = readWholeFile(errPath);
    unlink(errPath.c_str());
    if (setup.StdinPath.empty()) unlink(inPath.c_str());
    return result;
}

// Convenience form that writes the input to a temporary file and captures both output streams.
inline RunResult runArgs(std::vector<std::string> args, std::string input = std::string()) {
    RunSetup setup;
    setup.Args = std::move(args);
    setup.Input = std::move(input);
    return runProgram(setup);
}

// The UTF-8 byte-order mark a spreadsheet program writes before a saved text.
inline const std::string Utf8Bom = "\xEF\xBB\xBF";

// Expects two runs with the same arguments on two inputs to write the same and
// exit alike.
inline void expectRunsAlike(const std::vector<std::string>& args, const std::string& input,
                            const std::string& otherInput, const char* why) {
    // Two separate runs; any difference in output, errors or exit code fails with the given
    // reason.
    const RunResult a = runArgs(args, input);
    const RunResult b = runArgs(args, otherInput);
    EXPECT_EQ(a.Out, b.Out) << why;
    EXPECT_EQ(a.Err, b.Err) << why;
    EXPECT_EQ(a.Code, b.Code) << why;
}
