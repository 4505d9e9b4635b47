#pragma once
#include <filesystem>
#include <ostream>

namespace Vorlund::App {

// The player's store inside the data folder.
inline constexpr const char* PROFILE_FILE_NAME = "profile.db";

// Lists the profile of a data folder as it is: every row with its type and stored value, one a
// line, sorted by key ("money int 5", "trace string \"|:0:3\""). A row the game would not read as
// it stands (a value of another form or beyond its type's range, an unknown type code) is listed
// too, with what the game reads from it. The file is only read, and no side files are left: a
// missing, unreadable or corrupt profile is not created, repaired or moved aside, but explained in
// one line, and the answer is then non-zero.
int PrintProfile(const std::filesystem::path& dataDir, std::ostream& out);

}  // namespace Vorlund::App
