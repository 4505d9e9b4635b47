/*
 * Turns text typed by a user or taken from a page's address into checked option values. The
 * readers for sizes and seconds return nothing on bad input, and their problem texts call the same
 * reader, so the check and the message cannot disagree. A page query is cut into pairs, decoded
 * and filtered by name into command-line words; its values are not checked here.
 */
#include "app/CommandLine.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <fmt/format.h>

namespace Vorlund::App {

namespace {

// The whole text must be the number: from_chars stops at the first odd character, so "12a" leaves
// the end short and is refused. Overflow, a leading space and a leading '+' are refused too, while
// a minus sign passes.
std::optional<int> ReadWhole(std::string_view text) {
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

// Gives -1 for a character that is no hex digit, which is how Decoded tells an escape from a plain
// '%'.
int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Form decoding: '+' is a space, %XX a byte; a '%' that starts no escape stays as it is.
std::string Decoded(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '+') {
            out += ' ';
        } else if (c == '%' && i + 2 < text.size() && HexValue(text[i + 1]) >= 0 && HexValue(text[i + 2]) >= 0) {
            // "%2B" gives 2 * 16 + 11 = 43, a '+', which stays one because decoded output is not
            // scanned again.
            out += static_cast<char>(HexValue(text[i + 1]) * 16 + HexValue(text[i + 2]));
            i += 2;
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace

std::vector<std::string> CommandLine::PageArguments(std::string_view query, std::vector<std::string>* ignored) {
    if (!query.empty() && query.front() == '?') query.remove_prefix(1);
    std::vector<std::string> words;
    while (!query.empty()) {
        const std::size_t end = std::min(query.find('&'), query.size());
        const std::string_view pair = query.substr(0, end);
        // The last pair has no '&' after it, so the cut is capped at the query's size, which
        // empties it and ends the loop.
        query.remove_prefix(std::min(end + 1, query.size()));
        if (pair.empty()) continue;
        const std::size_t equals = std::min(pair.find('='), pair.size());
        // Decoding comes after the splitting, so an escaped '&' or '=' stays part of its name or
        // value.
        const std::string name = Decoded(pair.substr(0, equals));
        const std::string value = equals < pair.size() ? Decoded(pair.substr(equals + 1)) : std::string();
        bool known = false;
        for (const char* option : PAGE_OPTIONS) known = known || name == option;
        if (known) {
            words.push_back("--" + name + "=" + value);
        } else if (ignored) {
            ignored->push_back(name);
        }
    }
    return words;
}

std::optional<ScreenSize> CommandLine::ReadSize(std::string_view text) {
    std::size_t x = text.find_first_of("xX");
    if (x == std::string_view::npos) return std::nullopt;
    std::optional<int> width = ReadWhole(text.substr(0, x));
    std::optional<int> height = ReadWhole(text.substr(x + 1));
    if (!width || !height) return std::nullopt;
    // This range test is also what turns away negative sides.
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
    // Empty text needs its own test, since strtod stops at its start, which is also its end.
    if (copy.empty() || end != copy.c_str() + copy.size()) return std::nullopt;
    if (!std::isfinite(value) || value < 0) return std::nullopt;
    return value;
}

std::string CommandLine::SecondsProblem(std::string_view text) {
    if (ReadSeconds(text)) return {};
    return fmt::format("'{}' is not a number of seconds (0 or more)", text);
}

}  // namespace Vorlund::App
