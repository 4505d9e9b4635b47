#pragma once
#include <sys/types.h>

#include <chrono>
#include <string>
#include <vector>

namespace Vorlund::Testing {

struct ProgramResult {
    int exitCode = -1;  // 128 + the signal when a signal ended it
    std::string out;
    std::string err;
};

// The tollybrook program (or another) started with these arguments, no shell, both streams
// captured; for tests that act on it while it runs.
class RunningProgram {
public:
    explicit RunningProgram(const std::vector<std::string>& args, const std::vector<std::string>& extraEnv = {},
                            std::string program = TOLLYBROOK_PROGRAM);
    ~RunningProgram();
    RunningProgram(const RunningProgram&) = delete;
    RunningProgram& operator=(const RunningProgram&) = delete;

    // Reads until standard output holds `text` or the time is up; answers whether it does.
    bool WaitForOutput(const std::string& text, std::chrono::milliseconds timeout);
    void Signal(int signal);
    // Reads both streams to their end and waits for the exit.
    ProgramResult Finish();

private:
    // Reads what is there within `timeout`; false once both streams have ended.
    bool Read(std::chrono::milliseconds timeout);

    pid_t pid_ = 0;
    int fds_[2] = {-1, -1};
    ProgramResult result_;
    bool finished_ = false;
};

// Runs the tollybrook program with these arguments to its end.
ProgramResult RunProgram(const std::vector<std::string>& args, const std::vector<std::string>& extraEnv = {});

}  // namespace Vorlund::Testing
