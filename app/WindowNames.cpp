/*
 * Lists the templates that can be opened by name and ranks them by likeness to a typed one.
 * ClosestFirst() scores what All() returns, and Wrapped() lays out either list for a terminal.
 */
#include "app/WindowNames.h"

#include <algorithm>
#include <cctype>

#include "engine/content/TemplateLibrary.h"

namespace Vorlund::App {

namespace {

constexpr std::string_view PARTS_FOLDER = "parts/";

std::string Lower(std::string_view text) {
    std::string lower(text);
    // Through unsigned char, as tolower is undefined for a negative char such as a byte of a UTF-8
    // letter.
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

// Levenshtein distance in a single row: as pass i starts, row[j] is the cost of turning the first
// i - 1 characters of `a` into the first j of `b`.
std::size_t EditDistance(std::string_view a, std::string_view b) {
    std::vector<std::size_t> row(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j) row[j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            // Saved before it is overwritten, as it is the next column's diagonal.
            std::size_t above = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
            diagonal = above;
        }
    }
    return row[b.size()];
}

}  // namespace

std::vector<std::string> WindowNames::All() {
    std::vector<std::string> names = Engine::TemplateLibrary::AllNames();
    std::erase_if(names, [](const std::string& n) { return n.starts_with(PARTS_FOLDER); });
    return names;
}

std::vector<std::string> WindowNames::ClosestFirst(std::string_view wanted) {
    // A typed name is short; a long one is compared by its start, which keeps this cheap.
    std::string key = Lower(wanted.substr(0, 64));
    if (key.ends_with(".json")) key.resize(key.size() - 5);
    std::vector<std::pair<std::size_t, std::string>> ranked;
    for (std::string& name : All()) {
        std::string lower = Lower(name);
        std::string_view last = lower;
        if (std::size_t slash = last.rfind('/'); slash != std::string_view::npos) last = last.substr(slash + 1);
        // The nearer of the two counts, so a folder left out costs nothing: "houseinterstitial" is
        // 4 from "ads/houseinterstitial" but 0 from its last segment.
        ranked.emplace_back(std::min(EditDistance(key, lower), EditDistance(key, last)), std::move(name));
    }
    // Stable, so names equally far away keep the order All() gave them.
    std::stable_sort(ranked.begin(), ranked.end(), [](auto& a, auto& b) { return a.first < b.first; });
    std::vector<std::string> names;
    for (auto& [distance, name] : ranked) names.push_back(std::move(name));
    return names;
}

std::string WindowNames::Wrapped(const std::vector<std::string>& names, std::size_t width) {
    std::string text, line;
    for (std::size_t i = 0; i < names.size(); ++i) {
        std::string item = names[i] + (i + 1 < names.size() ? "," : "");
        // The 1 is the space before the item. An empty line takes any item, so one longer than
        // `width` stands alone, uncut.
        if (!line.empty() && line.size() + 1 + item.size() > width) {
            text += line + "\n";
            line.clear();
        }
        line += (line.empty() ? "  " : " ") + item;
    }
    return text + line;
}

}  // namespace Vorlund::App
