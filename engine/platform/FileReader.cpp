/*
 * Reads a file whole through POSIX calls and sorts the outcome into read, missing or unreadable.
 * Read first asks the test hook for a pretended error, then opens the file, checks its kind and
 * collects its bytes. The hook is shared by the whole process and guarded by a mutex.
 */
#include "engine/platform/FileReader.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>

namespace Vorlund::Engine {

namespace {

std::mutex& HookMutex() {
    static std::mutex mutex;
    return mutex;
}

FileReader::OpenFailure& Hook() {
    static FileReader::OpenFailure hook;
    return hook;
}

int SimulatedErrno(const std::filesystem::path& file) {
    // The hook runs with the lock held, so it must not call Read or SimulateOpenFailure itself:
    // the mutex is not recursive.
    std::lock_guard lock(HookMutex());
    return Hook() ? Hook()(file) : 0;
}

// No file at that path: none there, or a file where one of its folders should be.
bool Gone(int error) { return error == ENOENT || error == ENOTDIR; }

FileReader::Result Unreadable(int error) { return {FileReader::STATUS::UNREADABLE, {}, std::strerror(error)}; }

}  // namespace

void FileReader::SimulateOpenFailure(OpenFailure failure) {
    std::lock_guard lock(HookMutex());
    Hook() = std::move(failure);
}

FileReader::Result FileReader::Read(const std::filesystem::path& file) {
    if (const int simulated = SimulatedErrno(file)) {
        // A default Result already means MISSING.
        return Gone(simulated) ? Result{} : Unreadable(simulated);
    }
    // Non-blocking so that a FIFO in the file's place cannot hang the game; regular files ignore it.
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return Gone(errno) ? Result{} : Unreadable(errno);
    Result result;
    struct stat info {};
    // Asks the open descriptor, not the path, so the kind checked is that of the very file being
    // read. A directory opens read-only without an error and is caught here.
    if (::fstat(fd, &info) != 0) {
        result = Unreadable(errno);
    } else if (S_ISDIR(info.st_mode)) {
        result = Unreadable(EISDIR);
    } else if (!S_ISREG(info.st_mode)) {
        result = {STATUS::UNREADABLE, {}, "not a regular file"};
    } else {
        result.status = STATUS::READ;
        char buffer[16384];
        for (;;) {
            const ssize_t got = ::read(fd, buffer, sizeof buffer);
            if (got > 0) {
                result.text.append(buffer, static_cast<size_t>(got));
            } else if (got == 0) {
                break;
            } else if (errno != EINTR) {
                // An error midway replaces the whole result, so no partial text is returned; an
                // interrupted read is simply tried again.
                result = Unreadable(errno);
                break;
            }
        }
    }
    ::close(fd);
    return result;
}

}  // namespace Vorlund::Engine
