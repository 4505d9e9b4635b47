/*
 * Replaces a file through a temporary one: write, flush, close, then rename. Any failure before
 * the rename removes the temporary file and leaves the target untouched.
 */
#include "engine/platform/AtomicFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <system_error>
#include <unistd.h>

#include "engine/platform/WebStorage.h"

namespace Vorlund::Engine {

namespace fs = std::filesystem;

namespace {

bool WriteAll(int fd, std::string_view contents) {
    // One write may take only part of the bytes, so the loop drops what was taken and goes on; a
    // call interrupted by a signal is tried again.
    while (!contents.empty()) {
        const ssize_t written = ::write(fd, contents.data(), contents.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        contents.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

}  // namespace

bool AtomicFile::Write(const fs::path& file, std::string_view contents, std::string& error) {
    const fs::path temporary = file.string() + ".tmp";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = "cannot create " + temporary.string() + ": " + std::strerror(errno);
        return false;
    }
    // The flush must come before the rename, or a crash could leave the new name on missing data.
    const bool written = WriteAll(fd, contents) && ::fsync(fd) == 0;
    // close may overwrite errno, so the reason for a failed write is saved first.
    const int writeErrno = errno;
    const bool closed = ::close(fd) == 0;
    std::error_code ec;
    if (!written || !closed) {
        error = "cannot write " + temporary.string() + ": " + std::strerror(written ? errno : writeErrno);
        fs::remove(temporary, ec);
        return false;
    }
    fs::rename(temporary, file, ec);
    if (ec) {
        error = "cannot replace " + file.string() + ": " + ec.message();
        fs::remove(temporary, ec);
        return false;
    }
    WebStorage::Persist();
    return true;
}

}  // namespace Vorlund::Engine
