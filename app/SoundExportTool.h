#pragma once
#include <filesystem>
#include <ostream>

namespace Vorlund::App {

// Writes every sound the game synthesizes as a WAV file (RIFF, 16-bit PCM, mono), named by
// the clip's enum value ("BUTTON_CLICK.wav", "BG_HOME.wav"), into `dir`, which is created if
// missing. One line a file on `out`; a folder or file that cannot be written is named with the
// reason, and the answer is then non-zero.
int ExportSounds(const std::filesystem::path& dir, std::ostream& out);

}  // namespace Vorlund::App
