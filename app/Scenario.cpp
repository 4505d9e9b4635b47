/*
 * Turns a text file into a list of steps, or into one message that says what is wrong. Load checks
 * the file's kind and size before it reads the whole of it, then hands the text to Read, which
 * parses line by line and gives up at the first bad one.
 */
#include "app/Scenario.h"

#include <fmt/format.h>
#include <fstream>
#include <sstream>

namespace Vorlund::App {

namespace {
// A scenario is a page of steps, not a data file: a larger one is a mistake.
constexpr std::uintmax_t MAX_FILE_BYTES = 1 << 20;
}  // namespace

std::optional<Scenario> Scenario::Load(const std::filesystem::path& file, std::string& problem) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) {
        problem = fmt::format("{}: no such scenario file", file.string());
        return std::nullopt;
    }
    if (std::filesystem::file_size(file, ec) > MAX_FILE_BYTES) {
        problem = fmt::format("{}: too large for a scenario (over {} bytes)", file.string(), MAX_FILE_BYTES);
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    if (!in) {
        problem = fmt::format("{}: could not be read", file.string());
        return std::nullopt;
    }
    return Read(text.str(), file.string(), problem);
}

std::optional<Scenario> Scenario::Read(const std::string& text, const std::string& source, std::string& problem) {
    Scenario scenario;
    scenario.source_ = source;
    std::istringstream lines(text);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        std::optional<ScenarioStep> step = ScenarioStep::Parse(line, number, problem);
        // `problem` alone marks a bad line; no step and no problem just adds nothing. It must
        // therefore be empty on entry, or the first line would be refused with the old text.
        // Numbers start at 1, so a bad third line reads "source:3: why".
        if (!problem.empty()) {
            problem = fmt::format("{}:{}: {}", source, number, problem);
            return std::nullopt;
        }
        if (step) scenario.steps_.push_back(std::move(*step));
    }
    return scenario;
}

}  // namespace Vorlund::App
