#pragma once
#include <optional>
#include <string>
#include <string_view>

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

    static constexpr int MIN_SIDE = 16;
    static constexpr int MAX_SIDE = 8192;
};

}  // namespace Vorlund::App
