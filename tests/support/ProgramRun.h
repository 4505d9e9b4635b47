#pragma once
#include <string>
#include <vector>

namespace Vorlund::Testing {

struct ProgramResult {
    int exitCode = -1;
    std::string out;
    std::string err;
};

// Runs the tollybrook program with these arguments (no shell), capturing both streams.
ProgramResult RunProgram(const std::vector<std::string>& args, const std::vector<std::string>& extraEnv = {});

}  // namespace Vorlund::Testing
