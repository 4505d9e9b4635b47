#pragma once
#include <filesystem>
#include <ostream>

namespace Vorlund::App {

// The player's store inside the data folder.
inline constexpr const char* PROFILE_FILE_NAME = "profile.db";

// Lists the profile of a data folder as it is: every key with its type and value, one a line,
// sorted by key ("money int 5", "trace string \"|:0:3\""). The file is only read: a missing,
// unreadable or corrupt profile is not created, repaired or moved aside, but explained in one line,
// and the answer is then non-zero.
int PrintProfile(const std::filesystem::path& dataDir, std::ostream& out);

}  // namespace Vorlund::App
