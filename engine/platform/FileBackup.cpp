/*
 * Moves a file and its side files out of the way under one dated name. MoveAside settles the name
 * once through FreeName, renames the main file, then gives each side file that same name plus its
 * suffix.
 */
#include "engine/platform/FileBackup.h"

#include <ctime>
#include <string>

namespace Vorlund::Engine {

namespace fs = std::filesystem;

namespace {

std::string TimeStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

bool Taken(const fs::path& name) {
    std::error_code ignored;
    // Looks at the link itself, not its target, so a dangling symlink also counts as taken.
    return fs::exists(fs::symlink_status(name, ignored));
}

}  // namespace

fs::path FileBackup::FreeName(const fs::path& file) {
    const std::string base = file.string() + ".corrupt-" + TimeStamp();
    fs::path name = base;
    // The plain name counts as the first, so numbering starts at "-2".
    for (int n = 2; Taken(name); ++n) name = base + "-" + std::to_string(n);
    return name;
}

std::optional<fs::path> FileBackup::MoveAside(const fs::path& file, std::error_code& error,
                                              std::initializer_list<const char*> sideSuffixes) {
    const fs::path target = FreeName(file);
    fs::rename(file, target, error);
    // When the main file cannot be moved, its side files stay beside it.
    if (error) return std::nullopt;
    for (const char* suffix : sideSuffixes) {
        const fs::path side = file.string() + suffix;
        if (Taken(side)) fs::rename(side, target.string() + suffix, error);
        if (error) return std::nullopt;
    }
    return target;
}

}  // namespace Vorlund::Engine
