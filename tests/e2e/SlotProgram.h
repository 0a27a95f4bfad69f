#pragma once
// Running the `slot` program from an end-to-end test, and reading back the states its script wrote.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace e2e {

inline constexpr int kTimeLimitSeconds = 120;

// Runs `slot` with the arguments in `folder`; its exit status, or -1 when it did not exit by itself.
// With `logFile` its standard error goes there.
inline int runSlot(const std::filesystem::path& folder, const std::vector<std::string>& args,
                   const std::filesystem::path& logFile = {}) {
    std::vector<std::string> command = {"timeout", std::to_string(kTimeLimitSeconds), SLOT_PROGRAM};
    command.insert(command.end(), args.begin(), args.end());
    const pid_t child = fork();
    if (child == 0) {
        std::vector<char*> argv;
        for (std::string& word : command) {
            argv.push_back(word.data());
        }
        argv.push_back(nullptr);
        if (!logFile.empty()) {
            const int log = ::open(logFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            if (log < 0 || ::dup2(log, STDERR_FILENO) < 0) {
                _exit(127);
            }
        }
        if (chdir(folder.c_str()) == 0) {
            execvp(argv[0], argv.data());
        }
        _exit(127);
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status)) {
        return -1;
    }
    return WEXITSTATUS(status);
}

inline nlohmann::json readState(const std::filesystem::path& file) {
    std::ifstream in(file);
    EXPECT_TRUE(in.is_open()) << file;
    return in.is_open() ? nlohmann::json::parse(in, nullptr, false) : nlohmann::json();
}

} // namespace e2e
