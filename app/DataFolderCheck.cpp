/*
 * Turns one file system status query into a yes, or a no with its reason printed.
 */
#include "app/DataFolderCheck.h"

#include <system_error>

#include <fmt/format.h>

namespace Vorlund::App {

bool CheckDataFolder(const std::filesystem::path& dataDir, std::ostream& out) {
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(dataDir, error);
    if (std::filesystem::is_directory(status)) return true;
    if (!std::filesystem::exists(status)) {
        // A plainly missing path can set the error too, so that code is left out and gets the
        // friendlier text; other errors print the system's own message.
        out << fmt::format("no data folder \"{}\": {}\n", dataDir.string(),
                           error && error != std::errc::no_such_file_or_directory ? error.message()
                                                                                 : "nothing was played with it yet");
    } else {
        out << fmt::format("no data folder \"{}\": it is not a folder\n", dataDir.string());
    }
    return false;
}

}  // namespace Vorlund::App
