#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace Vorlund::App {

// What the command line asked for.
struct Options {
    bool headless = false;
    std::string open = "Showcase";
    std::optional<double> seconds;
    std::string dataDir;
    std::optional<std::uint32_t> seed;
    std::string screenshot;  // PNG file for the last frame; empty: none
};

}  // namespace Vorlund::App
