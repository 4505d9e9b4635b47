/*
 * Finds the resource folder once and remembers it. Root runs Search on first need; Use replaces
 * the remembered folder or clears it, which makes the next Root search again.
 */
#include "engine/platform/ResourceFolder.h"

#include <cstdlib>
#include <optional>

namespace Vorlund::Engine {

namespace fs = std::filesystem;

namespace {

std::optional<fs::path>& Chosen() {
    static std::optional<fs::path> chosen;
    return chosen;
}

fs::path ProgramFolder() {
    std::error_code ec;
    fs::path program = fs::read_symlink("/proc/self/exe", ec);  // absent on the web build
    return ec ? fs::path() : program.parent_path();
}

fs::path Search() {
    // Taken without looking for templates in it; a variable set to empty text counts as unset.
    if (const char* env = std::getenv(ResourceFolder::ENVIRONMENT); env && *env) return env;
    std::vector<fs::path> candidates = ResourceFolder::Candidates();
    for (const fs::path& folder : candidates) {
        std::error_code ec;
        if (fs::is_directory(folder / "templates", ec)) return folder;
    }
    // With no templates anywhere, the build's source folder is the answer. Candidates adds it last
    // in each case, so the list is never empty.
    return candidates.back();
}

}  // namespace

std::vector<fs::path> ResourceFolder::Candidates() {
    std::vector<fs::path> folders;
    if (fs::path here = ProgramFolder(); !here.empty()) {
        folders.push_back(here / "resources");
        // A program in /opt/game/bin gives /opt/game/share/tollybrook/resources.
        folders.push_back((here.parent_path() / "share" / "tollybrook" / "resources").lexically_normal());
    }
    folders.emplace_back(TOLLYBROOK_RESOURCE_DIR);
    return folders;
}

// The reference is to the remembered path itself, so a later Use changes or ends it.
const fs::path& ResourceFolder::Root() {
    auto& chosen = Chosen();
    if (!chosen) chosen = Search();
    return *chosen;
}

void ResourceFolder::Use(fs::path folder) {
    if (folder.empty())
        Chosen().reset();
    else
        Chosen() = std::move(folder);
}

}  // namespace Vorlund::Engine
