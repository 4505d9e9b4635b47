#pragma once
#include <filesystem>
#include <functional>
#include <string>

namespace Vorlund::Engine {

// Reads a whole small file of the data folder (or a shipped one) and says which of three things
// happened. A file that is there but cannot be read (no permission, an I/O error, a directory in
// its place) is not a damaged file: callers keep it untouched instead of replacing it.
class FileReader {
public:
    enum class STATUS { READ, MISSING, UNREADABLE };
    struct Result {
        STATUS status = STATUS::MISSING;
        std::string text;    // the contents when READ
        std::string reason;  // why it is UNREADABLE: "Permission denied", "Is a directory"
    };

    static Result Read(const std::filesystem::path& file);

    // Tests run as root, whom file permissions do not stop: this answers an errno to pretend for
    // an open of `file`, or 0 to open it for real. Empty restores real opens.
    using OpenFailure = std::function<int(const std::filesystem::path& file)>;
    static void SimulateOpenFailure(OpenFailure failure);
};

}  // namespace Vorlund::Engine
