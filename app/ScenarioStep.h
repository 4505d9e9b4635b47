#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Vorlund::App {

// One line of a scenario: its verb and arguments, checked for their number and form when
// the file is read, so that a typo stops the run before anything is played.
struct ScenarioStep {
    int line = 0;
    std::string verb;
    std::vector<std::string> words;  // the arguments split at spaces
    std::string rest;                // expect-text, -profile, -fail: the rest of the line after the key
    std::string text;                // the line as written, for the report

    // Blank lines and "# comments" give no step and no problem.
    static std::optional<ScenarioStep> Parse(std::string_view text, int line, std::string& problem);

    // The arguments read as numbers; the parse has checked them.
    double Number(std::size_t index) const;
};

}  // namespace Vorlund::App
