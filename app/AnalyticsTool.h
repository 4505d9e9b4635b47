#pragma once
#include <filesystem>
#include <ostream>

namespace Vorlund::App {

// `tollybrook --analytics [N]`: the last N events of <data>/analytics.db, oldest first, one per
// line with their parameters. Reads only: a missing or damaged file is reported, never created or
// moved. Answers the program's exit code.
int PrintAnalytics(const std::filesystem::path& dataDir, int lastN, std::ostream& out);

// `tollybrook --remote-config`: the remote values the game uses now, and what the last fetch
// brought that the next start will activate.
int PrintRemoteConfig(const std::filesystem::path& dataDir, std::ostream& out);

}  // namespace Vorlund::App
