#include "engine/platform/DeviceId.h"

#include <array>
#include <cctype>
#include <cstdint>
#include <fstream>
#include <mutex>
#include <random>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/DataFolder.h"

namespace Vorlund::Engine {

namespace fs = std::filesystem;

namespace {

constexpr const char* FILE_NAME = "device_id";
constexpr size_t UUID_LENGTH = 36;

bool IsDash(size_t i) { return i == 8 || i == 13 || i == 18 || i == 23; }

std::string ReadFirstLine(const fs::path& file) {
    std::ifstream in(file);
    std::string line;
    std::getline(in, line);
    return line;
}

std::string Load(const fs::path& file) {
    std::error_code ec;
    if (fs::exists(file, ec)) {
        std::string text = ReadFirstLine(file);
        if (DeviceId::IsUuid(text)) return text;
        Log::Error("device id file \"{}\" is damaged; making a new device id", file.string());
    }
    std::string id = DeviceId::NewUuid();
    if (std::string error; !AtomicFile::Write(file, id + "\n", error)) {
        Log::Error("cannot keep the device id in \"{}\" ({}); using a new one for this run only", file.string(),
                   error);
    }
    return id;
}

}  // namespace

std::string DeviceId::Get() {
    static std::mutex mutex;
    static fs::path folder;
    static std::string id;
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
    bytes[6] = static_cast<uint8_t>((bytes[6] & 0x0f) | 0x40);  // version 4
    bytes[8] = static_cast<uint8_t>((bytes[8] & 0x3f) | 0x80);  // RFC 4122 variant

    static constexpr char HEX[] = "0123456789abcdef";
    std::string text;
    text.reserve(UUID_LENGTH);
    for (size_t i = 0; i < bytes.size(); ++i) {
        if (IsDash(text.size())) text += '-';
        text += HEX[bytes[i] >> 4];
        text += HEX[bytes[i] & 0x0f];
    }
    return text;
}

bool DeviceId::IsUuid(const std::string& text) {
    if (text.size() != UUID_LENGTH) return false;
    for (size_t i = 0; i < text.size(); ++i) {
        const bool ok = IsDash(i) ? text[i] == '-' : std::isxdigit(static_cast<unsigned char>(text[i])) != 0;
        if (!ok) return false;
    }
    return true;
}

}  // namespace Vorlund::Engine
