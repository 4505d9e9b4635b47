// The notifications file: channels and pending notifications kept in the data folder.
#include "fuzz/FuzzSupport.h"
#include "services/notifications/NotificationFile.h"

using namespace Vorlund;
using Notifications::NotificationFile;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Fuzz::Silence();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto file = Fuzz::Scratch() / NotificationFile::FILE_NAME;
    Fuzz::WriteFile(file, data, size);
    NotificationFile::Loaded loaded = NotificationFile::Read(file);
    if (loaded.status != NotificationFile::STATUS::READ) return 0;
    // What was read is written back as the game does when it changes something.
    std::string error;
    const auto copy = Fuzz::Scratch() / "notifications-copy.json";
    if (!NotificationFile::Write(copy, loaded.contents, error)) std::abort();
    if (NotificationFile::Read(copy).status != NotificationFile::STATUS::READ) std::abort();
    return 0;
}
