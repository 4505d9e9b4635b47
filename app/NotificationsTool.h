#pragma once
#include <filesystem>
#include <ostream>

namespace Vorlund::App {

// Lists the notifications pending in a data folder, soonest first, one a line: channel, local
// delivery time, title and body ("slot_channel_1 2026-01-01 13:00:00 "Tollybrook" "..."").
// The file is only read. A missing file means nothing is pending; a corrupt one is explained
// in one line and the answer is then non-zero.
int PrintNotifications(const std::filesystem::path& dataDir, std::ostream& out);

}  // namespace Vorlund::App
