#pragma once
#include <filesystem>
#include <string_view>
#include <vector>

namespace Vorlund::Engine {

// Where the game's data files (templates, skeletons, sprites, fonts, settings) are: the
// folder given to Use, else $TOLLYBROOK_RESOURCES, else the first of these with templates
// in it: resources/ beside the program, ../share/tollybrook/resources (an installed tree),
// the source tree the program was built from.
class ResourceFolder {
public:
    static constexpr const char* ENVIRONMENT = "TOLLYBROOK_RESOURCES";

    static const std::filesystem::path& Root();
    static std::filesystem::path Path(std::string_view sub) { return Root() / sub; }
    // An explicit folder, taken as it is (an empty path goes back to the search).
    static void Use(std::filesystem::path folder);
    // The folders searched when none is given, in order.
    static std::vector<std::filesystem::path> Candidates();
};

}  // namespace Vorlund::Engine
