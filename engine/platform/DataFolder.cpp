#include "engine/platform/DataFolder.h"

#include <cstdlib>
#include <system_error>

#include "engine/core/Log.h"

namespace Vorlund::Engine {

namespace fs = std::filesystem;

namespace {
fs::path& Current() {
    static fs::path folder = fs::temp_directory_path() / "tollybrook";
    return folder;
}
}  // namespace

fs::path DataFolder::Resolve(const fs::path& chosen) {
    if (!chosen.empty()) return chosen;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return fs::path(xdg) / "tollybrook";
    if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local/share/tollybrook";
    return fs::temp_directory_path() / "tollybrook";
}

void DataFolder::Use(const fs::path& folder) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) Log::Error("cannot create the data folder {}: {}", folder.string(), ec.message());
    Current() = folder;
}

const fs::path& DataFolder::Path() { return Current(); }

}  // namespace Vorlund::Engine
