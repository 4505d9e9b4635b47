#pragma once
#include <cerrno>
#include <filesystem>

#include "engine/platform/FileReader.h"

namespace Vorlund::Testing {

// While it lives, opening `file` fails as it does for a file of another user (chmod 000), which
// tests running as root cannot get from the file system itself.
class UnreadableFile {
public:
    explicit UnreadableFile(std::filesystem::path file) {
        Engine::FileReader::SimulateOpenFailure(
            [file = std::move(file)](const std::filesystem::path& opened) { return opened == file ? EACCES : 0; });
    }
    ~UnreadableFile() { Engine::FileReader::SimulateOpenFailure({}); }
    UnreadableFile(const UnreadableFile&) = delete;
    UnreadableFile& operator=(const UnreadableFile&) = delete;
};

}  // namespace Vorlund::Testing
