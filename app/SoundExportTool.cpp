/*
 * Makes the sound bank's clips, builds each as a complete WAV image in memory and writes it out in
 * one go. The byte helpers lay down the header and samples, WriteWav tells whether the stream held
 * up, and ExportSounds stops at the first failure, leaving the files already written.
 */
#include "app/SoundExportTool.h"

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "game/audio/SoundBank.h"

namespace Vorlund::App {

namespace {

// Lowest byte first on any host: 0x1234 with size 2 appends 0x34, then 0x12. `size` may be at most
// 4, since a shift by 32 is undefined.
void PutLittleEndian(std::vector<char>& bytes, std::uint32_t value, int size) {
    for (int i = 0; i < size; ++i) bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
}

void PutText(std::vector<char>& bytes, const char* text) { bytes.insert(bytes.end(), text, text + std::strlen(text)); }

bool WriteWav(const std::filesystem::path& path, const Engine::AudioClip& clip) {
    const std::span<const std::int16_t> samples = clip.Pcm16Samples();
    const auto dataBytes = static_cast<std::uint32_t>(samples.size_bytes());
    const auto rate = static_cast<std::uint32_t>(clip.SampleRate());
    std::vector<char> bytes;
    // 44 is 12 bytes of RIFF header, 24 of format chunk and 8 of data chunk header.
    bytes.reserve(44 + dataBytes);
    PutText(bytes, "RIFF");
    // The RIFF size leaves out its own first eight bytes: 44 - 8 = 36.
    PutLittleEndian(bytes, 36 + dataBytes, 4);
    PutText(bytes, "WAVEfmt ");
    PutLittleEndian(bytes, 16, 4);        // format chunk size
    PutLittleEndian(bytes, 1, 2);         // PCM
    PutLittleEndian(bytes, 1, 2);         // mono
    PutLittleEndian(bytes, rate, 4);
    PutLittleEndian(bytes, rate * 2, 4);  // bytes a second
    PutLittleEndian(bytes, 2, 2);         // bytes a frame
    PutLittleEndian(bytes, 16, 2);        // bits a sample
    PutText(bytes, "data");
    PutLittleEndian(bytes, dataBytes, 4);
    for (std::int16_t sample : samples) PutLittleEndian(bytes, static_cast<std::uint16_t>(sample), 2);
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the buffer, so a full disk shows in fail() here, as does an open that failed
    // earlier.
    file.close();
    return !file.fail();
}

// "sound/BUTTON_CLICK" -> "BUTTON_CLICK.wav"
std::string FileName(const std::string& clipName) { return clipName.substr(clipName.rfind('/') + 1) + ".wav"; }

}  // namespace

int ExportSounds(const std::filesystem::path& dir, std::ostream& out) {
    std::error_code error;
    std::filesystem::create_directories(dir, error);
    if (error || !std::filesystem::is_directory(dir)) {
        out << fmt::format("cannot create the folder \"{}\": {}\n", dir.string(),
                           error ? error.message() : "a file of that name is in the way");
        return 1;
    }
    for (const Engine::AudioClipPtr& clip : Brackwater::SoundBank::MakeAll()) {
        const std::filesystem::path path = dir / FileName(clip->Name());
        // Cleared so that a value left by earlier work is not printed as the reason for this
        // failure.
        errno = 0;
        if (!WriteWav(path, *clip)) {
            out << fmt::format("cannot write \"{}\": {}\n", path.string(), errno ? std::strerror(errno) : "write failed");
            return 1;
        }
        out << fmt::format("{} {:.2f} s\n", path.string(), clip->Length());
    }
    return 0;
}

}  // namespace Vorlund::App
