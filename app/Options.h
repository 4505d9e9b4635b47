#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace Vorlund::App {

// A screen size in pixels, as `--size WxH` gives it.
struct ScreenSize {
    int width = 0;
    int height = 0;
};

// What the command line asked for.
struct Options {
    bool headless = false;
    std::string open;  // the first window; empty: the game's own (IntroGame on the first run, else Home)
    std::optional<double> seconds;
    std::string dataDir;
    std::optional<std::uint32_t> seed;
    std::string screenshot;  // PNG file for the last frame; empty: none
    std::optional<ScreenSize> size;  // the screen of a headless run, or the window's size
    std::string script;              // a scenario to play headless; empty: none
    std::optional<std::uint64_t> autoplay;  // choices a bot plays headless; none: a player plays
    bool canvas = false;             // a web page's canvas is the display, whatever the environment says
};

}  // namespace Vorlund::App
