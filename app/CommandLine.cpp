#include "app/CommandLine.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <fmt/format.h>

namespace Vorlund::App {

namespace {

std::optional<int> ReadWhole(std::string_view text) {
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

}  // namespace

std::optional<ScreenSize> CommandLine::ReadSize(std::string_view text) {
    std::size_t x = text.find_first_of("xX");
    if (x == std::string_view::npos) return std::nullopt;
    std::optional<int> width = ReadWhole(text.substr(0, x));
    std::optional<int> height = ReadWhole(text.substr(x + 1));
    if (!width || !height) return std::nullopt;
    for (int side : {*width, *height})
        if (side < MIN_SIDE || side > MAX_SIDE) return std::nullopt;
    return ScreenSize{*width, *height};
}

std::string CommandLine::SizeProblem(std::string_view text) {
    if (ReadSize(text)) return {};
    return fmt::format("'{}' is not a size: WIDTHxHEIGHT in pixels, each {} to {} (e.g. 1080x2340)", text, MIN_SIDE,
                       MAX_SIDE);
}

std::optional<double> CommandLine::ReadSeconds(std::string_view text) {
    // strtod takes what a user writes ("2", "0.5", "1e2") but also "nan" and "inf": refused below.
    std::string copy(text);
    char* end = nullptr;
    double value = std::strtod(copy.c_str(), &end);
    if (copy.empty() || end != copy.c_str() + copy.size()) return std::nullopt;
    if (!std::isfinite(value) || value < 0) return std::nullopt;
    return value;
}

std::string CommandLine::SecondsProblem(std::string_view text) {
    if (ReadSeconds(text)) return {};
    return fmt::format("'{}' is not a number of seconds (0 or more)", text);
}

}  // namespace Vorlund::App
