#pragma once
// Shared by the fuzz targets: a quiet log and a scratch folder the input is written into, so
// each target reaches its parser through the same file path the game reads.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include "engine/core/Log.h"

namespace Vorlund::Fuzz {

// Formats every message, so a bad argument still shows, and throws the text away: the
// parsers report each malformed input, and writing them all would slow the fuzzer down.
class QuietLog final : public Engine::ILogHandler {
public:
    void LogFormat(Engine::LogType, const Engine::Object*, fmt::string_view format, fmt::format_args args) override {
        (void)fmt::vformat(format, args);
    }
    void LogException(const std::exception& e, const Engine::Object*) override { (void)e.what(); }
};

inline void Silence() {
    static QuietLog quiet;
    Engine::Logger::SetHandler(&quiet);
}

// A folder of its own under the temporary folder, made once per process and removed at exit.
inline const std::filesystem::path& Scratch() {
    // Never destroyed, so that the exit handler can still read it.
    static const std::filesystem::path* folder = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "tollybrook-fuzz-XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        // Whatever the input starts (a template may include the game scene and its services)
        // keeps its data here, never in the player's folder.
        setenv("XDG_DATA_HOME", pattern.c_str(), 1);
        setenv("HOME", pattern.c_str(), 1);
        return new std::filesystem::path(pattern);
    }();
    static const bool cleanup = std::atexit([] {
        std::error_code ignored;
        std::filesystem::remove_all(*folder, ignored);
    }) == 0;
    (void)cleanup;
    return *folder;
}

inline void WriteFile(const std::filesystem::path& file, const std::uint8_t* data, std::size_t size) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    if (!out) std::abort();
}

}  // namespace Vorlund::Fuzz
