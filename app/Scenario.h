#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/ScenarioStep.h"

namespace Vorlund::App {

// A scenario file read whole and checked before it is played: one step a line.
class Scenario {
public:
    // Nothing, with "FILE:LINE: why" in `problem`, when the file cannot be read or a line is wrong.
    static std::optional<Scenario> Load(const std::filesystem::path& file, std::string& problem);
    static std::optional<Scenario> Read(const std::string& text, const std::string& source, std::string& problem);

    const std::vector<ScenarioStep>& Steps() const { return steps_; }
    const std::string& Source() const { return source_; }

private:
    std::vector<ScenarioStep> steps_;
    std::string source_;
};

}  // namespace Vorlund::App
