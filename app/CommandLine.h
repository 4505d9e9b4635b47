#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/Options.h"

namespace Vorlund::App {

// Reads the values of the program's options that CLI11 cannot check by itself. Each reader
// gives nothing for a value it rejects; Problem* says why, in a few words.
class CommandLine {
public:
    // "WxH", both whole numbers of pixels from MIN_SIDE to MAX_SIDE ("1080x2340").
    static std::optional<ScreenSize> ReadSize(std::string_view text);
    static std::string SizeProblem(std::string_view text);
    // A finite number of seconds, 0 or more.
    static std::optional<double> ReadSeconds(std::string_view text);
    static std::string SecondsProblem(std::string_view text);

    // The options a web page's address may give, as "?open=C0&size=1080x2340&seconds=5&seed=3".
    static constexpr const char* PAGE_OPTIONS[] = {"open", "size", "seconds", "seed"};
    // The address's query as command-line words, each "--name=value" (percent-decoded, '+' a
    // space), so that a value never reads as an option of its own. Parameters that are not
    // PAGE_OPTIONS are left out, their names added to `ignored`.
    static std::vector<std::string> PageArguments(std::string_view query, std::vector<std::string>* ignored = nullptr);

    static constexpr int MIN_SIDE = 16;
    static constexpr int MAX_SIDE = 8192;
};

}  // namespace Vorlund::App
