#pragma once
#include <filesystem>
#include <string>
#include <string_view>

namespace Vorlund::Engine {

// Small files of the data folder that must never be found half written (ids, cached values).
class AtomicFile {
public:
    // Writes `contents` beside `file`, flushes it to the disk and renames it over `file`: a reader,
    // or the next run after a crash, sees the old contents or the new ones. On failure answers
    // false with the reason in `error` and leaves `file` as it was.
    static bool Write(const std::filesystem::path& file, std::string_view contents, std::string& error);
};

}  // namespace Vorlund::Engine
