/*
 * Creates a uniquely named folder on construction and deletes it on destruction, so tests running
 * side by side do not share files.
 */
#pragma once
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>

namespace Vorlund::Testing {

// A fresh folder under the system's temporary folder, removed with its contents afterwards.
class TempFolder {
public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "tollybrook-test-XXXXXX").string();
        // mkdtemp overwrites the X characters in place, so the pattern holds the real path
        // afterwards.
        if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
        path = pattern;
    }
    ~TempFolder() {
        // With an error code, a failed removal does not throw from the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return path; }

private:
    std::filesystem::path path;
};

}  // namespace Vorlund::Testing
