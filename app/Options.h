#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace Vorlund::App {

// What the command line asked for.
struct Options {
    bool headless = false;
    std::string open = "Welcome";
    std::optional<double> seconds;
    std::string dataDir;
    std::optional<std::uint32_t> seed;
};

}  // namespace Vorlund::App
