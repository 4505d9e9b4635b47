#pragma once
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <system_error>

namespace Vorlund::Engine {

// Keeps a damaged file for a look before a fresh one takes its place: it is renamed to
// "<name>.corrupt-YYYYMMDD-HHMMSS", with "-2", "-3", ... when that name is taken, so that no
// earlier backup is ever overwritten.
class FileBackup {
public:
    // Renames `file`, and each of its side files ("<name><suffix>") that exist, to the same
    // unique name. Answers the new name of `file`, or empty with the reason in `error`.
    static std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& file, std::error_code& error,
                                                          std::initializer_list<const char*> sideSuffixes = {});
    // The first free backup name for `file` at this moment.
    static std::filesystem::path FreeName(const std::filesystem::path& file);
};

}  // namespace Vorlund::Engine
