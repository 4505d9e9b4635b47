/*
 * Turns one line of a scenario into a step, or explains why it cannot. The line is split into
 * words, its verb is looked up in a table of forms, the number of arguments is checked against
 * that form, and only then are the arguments themselves checked. The order matters, because the
 * later checks index the words without testing how many there are. Code that plays the steps
 * relies on all of this having passed.
 */
#include "app/ScenarioStep.h"

#include <cstdio>
#include <cstdlib>
#include <fmt/format.h>

#include "app/CommandLine.h"

namespace Vorlund::App {

namespace {

struct Form {
    std::string_view verb;
    std::size_t least, most;  // argument counts
    std::string_view usage;
};

// The counts leave out the verb. Forms that end in free text allow up to 1000 words, since Split
// breaks that text up too; its original spacing is kept in rest. The usage text is what a wrong
// count reports.
constexpr Form FORMS[] = {
    {"wait", 1, 1, "wait SECONDS"},
    {"wait-for", 2, 3, "wait-for window|popup|board|panel NAME [TIMEOUT]"},
    {"press", 1, 1, "press OPERATION"},
    {"pick", 1, 1, "pick N"},
    {"tap", 1, 1, "tap PATH"},
    {"tap-anywhere", 0, 0, "tap-anywhere"},
    {"drag", 2, 2, "drag FROM TO"},
    {"open", 1, 1, "open CASE"},
    {"expect-window", 1, 1, "expect-window NAME"},
    {"expect-popup", 1, 1, "expect-popup NAME|none"},
    {"expect-panel", 1, 1, "expect-panel fail|success|none"},
    {"expect-money", 1, 1, "expect-money N"},
    {"expect-profile", 2, 1000, "expect-profile KEY VALUE"},
    {"expect-text", 2, 1000, "expect-text PATH TEXT"},
    {"expect-fail", 1, 1000, "expect-fail CODE [CAPTION]"},
    {"clock", 2, 2, "clock YYYY-MM-DD HH:MM:SS"},
    {"seed", 1, 1, "seed N"},
    {"screenshot", 1, 1, "screenshot FILE"},
    {"expect-audio", 3, 3, "expect-audio playing|played sound|music NAME|none"},
};

std::vector<std::string> Split(std::string_view text) {
    std::vector<std::string> words;
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t start = text.find_first_not_of(" \t\r", at);
        if (start == std::string_view::npos) break;
        std::size_t end = text.find_first_of(" \t\r", start);
        if (end == std::string_view::npos) end = text.size();
        words.emplace_back(text.substr(start, end - start));
        at = end;
    }
    return words;
}

// What follows the first `count` words, spaces inside kept.
std::string After(std::string_view text, std::size_t count) {
    // Each round skips the blanks before a word and then the word itself. Text that ends with the
    // last counted word has nothing after it and gives an empty string.
    std::size_t at = 0;
    for (std::size_t i = 0; i < count; ++i) {
        at = text.find_first_not_of(" \t\r", at);
        at = text.find_first_of(" \t\r", at);
        if (at == std::string_view::npos) return {};
    }
    at = text.find_first_not_of(" \t\r", at);
    return at == std::string_view::npos ? std::string() : std::string(text.substr(at));
}

// Digits only, with no sign. Nine digits at most keep the value at 999999999 or below, which fits
// a 32-bit int when the runner casts it.
bool IsWhole(const std::string& word) {
    if (word.empty() || word.size() > 9) return false;
    for (char c : word)
        if (c < '0' || c > '9') return false;
    return true;
}

// The form's arguments beyond their count: empty when they are right.
std::string ArgumentProblem(const ScenarioStep& step) {
    const std::string& v = step.verb;
    const auto& w = step.words;
    auto seconds = [](const std::string& word) { return CommandLine::ReadSeconds(word).has_value(); };
    if (v == "wait" && !seconds(w[0])) return fmt::format("'{}' is not a number of seconds", w[0]);
    if (v == "wait-for") {
        if (w[0] != "window" && w[0] != "popup" && w[0] != "board" && w[0] != "panel")
            return fmt::format("'{}' is not window, popup, board or panel", w[0]);
        // Unlike expect-panel, waiting for a panel does not take "none".
        if (w[0] == "panel" && w[1] != "fail" && w[1] != "success")
            return fmt::format("a panel is fail or success, not '{}'", w[1]);
        if (w.size() == 3 && !seconds(w[2])) return fmt::format("'{}' is not a number of seconds", w[2]);
    }
    if (v == "seed" && !(IsWhole(w[0]) && w[0].size() <= 9))
        return fmt::format("'{}' is not a seed (a whole number below 1000000000)", w[0]);
    if (v == "pick" && (!IsWhole(w[0]) || w[0] == "0"))
        return fmt::format("'{}' is not an item number (1, 2, ...)", w[0]);
    if (v == "expect-money" && !(IsWhole(w[0]) || (w[0].size() > 1 && w[0][0] == '-' && IsWhole(w[0].substr(1)))))
        return fmt::format("'{}' is not a whole number", w[0]);
    if (v == "expect-panel" && w[0] != "fail" && w[0] != "success" && w[0] != "none")
        return fmt::format("a panel is fail, success or none, not '{}'", w[0]);
    if (v == "expect-audio") {
        if (w[0] != "playing" && w[0] != "played") return fmt::format("'{}' is not playing or played", w[0]);
        if (w[1] != "sound" && w[1] != "music") return fmt::format("'{}' is not sound or music", w[1]);
    }
    if (v == "clock") {
        int y, mo, d, h, mi, s;
        char tail;
        std::string both = w[0] + " " + w[1];
        // The extra "%c" catches anything after the seconds: "07:00:00" ends the scan at 6 items,
        // while "07:00:00x" gives 7 and is refused. Fewer than 6 means a part is missing or not a
        // number.
        if (std::sscanf(both.c_str(), "%4d-%2d-%2d %2d:%2d:%2d%c", &y, &mo, &d, &h, &mi, &s, &tail) != 6 ||
            mo < 1 || mo > 12 || d < 1 || d > 31 || h > 23 || mi > 59 || s > 59)
            return fmt::format("'{}' is not a local time YYYY-MM-DD HH:MM:SS", both);
    }
    return {};
}

}  // namespace

// No step with an empty problem means a line with nothing to play; no step with a problem means a
// bad line. Callers have to look at both to tell them apart.
std::optional<ScenarioStep> ScenarioStep::Parse(std::string_view text, int line, std::string& problem) {
    problem.clear();
    std::vector<std::string> words = Split(text);
    if (words.empty() || words.front().starts_with('#')) return std::nullopt;
    ScenarioStep step;
    step.line = line;
    step.text = std::string(text.substr(text.find_first_not_of(" \t\r")));
    // A carriage return left by Windows line endings goes too; otherwise it would end up in rest
    // and an expected text would not match.
    while (!step.text.empty() && (step.text.back() == ' ' || step.text.back() == '\t' || step.text.back() == '\r'))
        step.text.pop_back();
    step.verb = words.front();
    step.words.assign(words.begin() + 1, words.end());
    const Form* form = nullptr;
    for (const Form& f : FORMS)
        if (f.verb == step.verb) form = &f;
    if (!form) {
        problem = fmt::format("unknown step '{}'", step.verb);
        return std::nullopt;
    }
    if (step.words.size() < form->least || step.words.size() > form->most) {
        problem = fmt::format("expected {}", form->usage);
        return std::nullopt;
    }
    // Two words are skipped, the verb and the key: "expect-text Panel/Title Well done" leaves
    // "Well done".
    if (step.verb == "expect-text" || step.verb == "expect-profile" || step.verb == "expect-fail")
        step.rest = After(step.text, 2);
    problem = ArgumentProblem(step);
    if (!problem.empty()) return std::nullopt;
    return step;
}

// An index past the arguments throws from at(), so optional ones need a size check first, as
// WaitFor does for its timeout.
double ScenarioStep::Number(std::size_t index) const { return std::strtod(words.at(index).c_str(), nullptr); }

}  // namespace Vorlund::App
