#pragma once
#include <filesystem>
#include <ostream>

#include "services/analytics/GameAnalytics.h"

namespace Vorlund::App {

// `tollybrook --analytics [N]`: the last N events of <data>/analytics.db, oldest first, one per
// line with their parameters. Reads only: a missing or damaged file is reported, never created or
// moved. Answers the program's exit code.
int PrintAnalytics(const std::filesystem::path& dataDir, int lastN, std::ostream& out);

// `tollybrook --remote-config`: the remote values the game uses now, what the last fetch
// brought that the next start will activate, when that fetch was and when the next one is due.
int PrintRemoteConfig(const std::filesystem::path& dataDir, std::ostream& out,
                      bool developmentBuild = Analytics::GameAnalytics::DEVELOPMENT_BUILD);

}  // namespace Vorlund::App
