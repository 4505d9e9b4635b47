/*
 * Keeps one random UUID per data folder and hands it out from a cache. Get calls Load on first use
 * and when the folder changes; Load reads the file, or makes and writes a new id when the file is
 * missing or damaged. When the file cannot be used, the problem is reported and the run goes on
 * with an id in memory.
 */
#include "engine/platform/DeviceId.h"

#include <array>
#include <cctype>
#include <cstdint>
#include <mutex>
#include <optional>
#include <random>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/FileBackup.h"
#include "engine/platform/FileReader.h"
#include "engine/platform/SaveProblems.h"

namespace Vorlund::Engine {

namespace fs = std::filesystem;

namespace {

constexpr const char* FILE_NAME = "device_id";
constexpr size_t UUID_LENGTH = 36;

// Dash positions of the 8-4-4-4-12 layout, shared by the writing and the checking of an id.
bool IsDash(size_t i) { return i == 8 || i == 13 || i == 18 || i == 23; }

// Drops the newline that Load writes after the id; text without one is returned whole.
std::string FirstLine(const std::string& text) { return text.substr(0, text.find('\n')); }

// An id for this run only: the file is left as it is.
std::string InMemory(const fs::path& file, std::string_view reason) {
    SaveProblems::Report(file, reason,
                         fmt::format("device id file \"{}\" {}; using a new device id for this run only",
                                     file.string(), reason));
    return DeviceId::NewUuid();
}

std::string Load(const fs::path& file) {
    const FileReader::Result read = FileReader::Read(file);
    // An unreadable file may still hold a good id, so it is not replaced.
    if (read.status == FileReader::STATUS::UNREADABLE) return InMemory(file, "cannot be read (" + read.reason + ")");
    if (read.status == FileReader::STATUS::READ) {
        std::string text = FirstLine(read.text);
        if (DeviceId::IsUuid(text)) return text;
        std::error_code error;
        // The damaged file is moved before a new one is written, so its contents are kept; if it
        // cannot be moved, it is not overwritten.
        const std::optional<fs::path> moved = FileBackup::MoveAside(file, error);
        if (!moved) return InMemory(file, "is damaged and cannot be moved aside (" + error.message() + ")");
        Log::Error("device id file \"{}\" is damaged; moved it to \"{}\" and made a new device id", file.string(),
                   moved->string());
    }
    std::string id = DeviceId::NewUuid();
    // A failed write is only reported: the id made above is still returned, and Get caches it.
    if (std::string error; !AtomicFile::Write(file, id + "\n", error)) InMemory(file, "cannot be written (" + error + ")");
    return id;
}

}  // namespace

std::string DeviceId::Get() {
    static std::mutex mutex;
    static fs::path folder;
    static std::string id;
    // The lock covers the load too, so threads asking at the same time cannot make two different
    // ids.
    std::lock_guard lock(mutex);
    // Tests and tools switch data folders; each folder has its own id.
    if (id.empty() || folder != DataFolder::Path()) {
        folder = DataFolder::Path();
        id = Load(DataFolder::File(FILE_NAME));
    }
    return id;
}

std::string DeviceId::NewUuid() {
    std::random_device entropy;
    std::array<uint8_t, 16> bytes{};
    for (size_t i = 0; i < bytes.size(); i += 4) {
        const uint32_t word = entropy();
        for (size_t j = 0; j < 4; ++j) bytes[i + j] = static_cast<uint8_t>(word >> (8 * j));
    }
    // The low four bits stay random: 0xab becomes 0x4b.
    bytes[6] = static_cast<uint8_t>((bytes[6] & 0x0f) | 0x40);  // version 4
    bytes[8] = static_cast<uint8_t>((bytes[8] & 0x3f) | 0x80);  // RFC 4122 variant

    static constexpr char HEX[] = "0123456789abcdef";
    std::string text;
    text.reserve(UUID_LENGTH);
    for (size_t i = 0; i < bytes.size(); ++i) {
        // Tests the length of the text so far, dashes included: four bytes give 8 characters, so a
        // dash comes before the fifth byte, and two more bytes bring the length to 13 for the
        // next.
        if (IsDash(text.size())) text += '-';
        text += HEX[bytes[i] >> 4];
        text += HEX[bytes[i] & 0x0f];
    }
    return text;
}

bool DeviceId::IsUuid(const std::string& text) {
    if (text.size() != UUID_LENGTH) return false;
    for (size_t i = 0; i < text.size(); ++i) {
        // Accepts both letter cases and does not check the version or variant bits. The cast is
        // needed because isxdigit is undefined for negative char values.
        const bool ok = IsDash(i) ? text[i] == '-' : std::isxdigit(static_cast<unsigned char>(text[i])) != 0;
        if (!ok) return false;
    }
    return true;
}

}  // namespace Vorlund::Engine
