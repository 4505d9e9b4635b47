#pragma once
#include <filesystem>
#include <string>

namespace Vorlund::Engine {

// The one folder a run keeps everything in: the profile store, analytics, notifications,
// the device id, local settings.
class DataFolder {
public:
    // --data-dir when given, else in a browser the page's persistent folder (WebStorage), else
    // $XDG_DATA_HOME/tollybrook, else ~/.local/share/tollybrook.
    static std::filesystem::path Resolve(const std::filesystem::path& chosen = {});
    // Creates it and checks that files can be made in it; a folder that cannot be used is one
    // save problem (SaveProblems), and the run goes on in memory.
    static void Use(const std::filesystem::path& folder);
    static const std::filesystem::path& Path();
    static std::filesystem::path File(const std::string& name) { return Path() / name; }
};

}  // namespace Vorlund::Engine
