#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace Vorlund::App {

// The window templates a player can start at (every template but the parts others include),
// for --help and for naming what exists when a name given on the command line does not.
class WindowNames {
public:
    static std::vector<std::string> All();
    // All, the most like `wanted` first: by edit distance, ignoring case, to the whole name
    // or to its last segment ("HouseInterstitial" finds "ads/HouseInterstitial").
    static std::vector<std::string> ClosestFirst(std::string_view wanted);
    // Names joined by ", " and wrapped to lines of about `width` characters.
    static std::string Wrapped(const std::vector<std::string>& names, std::size_t width = 78);
};

}  // namespace Vorlund::App
