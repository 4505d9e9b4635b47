#include "engine/platform/DataFolder.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <system_error>
#include <unistd.h>

#include "engine/platform/SaveProblems.h"
#include "engine/platform/WebStorage.h"

namespace Vorlund::Engine {

namespace fs = std::filesystem;

namespace {

fs::path& Current() {
    static fs::path folder = fs::temp_directory_path() / "tollybrook";
    return folder;
}

// Why nothing can be kept in `folder`, or empty when files can be made in it.
std::string Problem(const fs::path& folder) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    std::error_code statusError;
    const fs::file_status status = fs::status(folder, statusError);
    if (fs::exists(status) && !fs::is_directory(status)) return "is a file, not a folder";
    if (ec) return "cannot be created (" + ec.message() + ")";
    // Access rights alone do not tell (root, read-only mounts): try the real thing.
    const fs::path probe = folder / ".write-check";
    const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        const int error = errno;
        const bool readOnly = error == EROFS || error == EACCES || error == EPERM;
        return std::string(readOnly ? "is read-only (" : "cannot be written (") + std::strerror(error) + ")";
    }
    ::close(fd);
    ::unlink(probe.c_str());
    // In a browser the folder is always writable, and kept only if IndexedDB is.
    return WebStorage::Problem();
}

}  // namespace

fs::path DataFolder::Resolve(const fs::path& chosen) {
    if (!chosen.empty()) return chosen;
    if (WebStorage::ACTIVE) return WebStorage::FOLDER;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return fs::path(xdg) / "tollybrook";
    if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local/share/tollybrook";
    return fs::temp_directory_path() / "tollybrook";
}

void DataFolder::Use(const fs::path& folder) {
    SaveProblems::Clear();
    Current() = folder;
    if (const std::string problem = Problem(folder); !problem.empty()) SaveProblems::ReportFolder(folder, problem);
}

const fs::path& DataFolder::Path() { return Current(); }

}  // namespace Vorlund::Engine
