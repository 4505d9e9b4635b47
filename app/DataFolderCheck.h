#pragma once
#include <filesystem>
#include <ostream>

namespace Vorlund::App {

// The inspectors read a data folder that a run has made. True when it is there; else says so
// in one line and the inspector answers 1, the same for every one of them. Nothing is created.
bool CheckDataFolder(const std::filesystem::path& dataDir, std::ostream& out);

}  // namespace Vorlund::App
