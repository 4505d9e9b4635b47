#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace Vorlund::Engine {

// What of the player's data this run cannot keep, one entry per cause. Each cause is logged once
// as an error, and the game shows the causes to the player. A data folder that cannot be used is
// one cause that covers every file in it.
class SaveProblems {
public:
    // The data folder cannot be used (`reason`: "is a file", "is read-only"); logs
    // "Progress can't be saved: the data folder ... <reason> ...".
    static void ReportFolder(const std::filesystem::path& folder, std::string_view reason);
    // `file` is not kept, or not read, this run. The player reads its name and `reason` ("cannot be
    // read (Permission denied)"), the log `message`. Only the first report of a file counts, and
    // none for a file of a data folder already reported.
    static void Report(const std::filesystem::path& file, std::string_view reason, std::string_view message);

    // The causes in the order they came, for the player.
    static std::vector<std::string> Causes();
    // Grows by one with every new cause; a notice compares it to refresh itself.
    static std::uint64_t Changes();
    // Forgets every cause: a new data folder is in use (and tests).
    static void Clear();
};

}  // namespace Vorlund::Engine
