#pragma once
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "services/notifications/GameNotification.h"
#include "services/notifications/NotificationChannel.h"

namespace Vorlund::Notifications {

// The registered channels and the pending notifications, as JSON in the data folder.
class NotificationFile {
public:
    static constexpr std::string_view FILE_NAME = "notifications.json";

    struct Contents {
        std::vector<NotificationChannel> channels;
        std::vector<GameNotification> pending;
    };
    // UNREADABLE: the file is there but cannot be read (permission, I/O); it is not damaged.
    enum class STATUS { READ, MISSING, CORRUPT, UNREADABLE };
    struct Loaded {
        STATUS status = STATUS::MISSING;
        Contents contents;    // empty unless READ
        std::string problem;  // why it is CORRUPT or UNREADABLE
    };

    // Only reads: a missing, unreadable or corrupt file is reported, never changed.
    static Loaded Read(const std::filesystem::path& file);
    // Whole or not at all. Answers false with the reason in `error`.
    static bool Write(const std::filesystem::path& file, const Contents& contents, std::string& error);
};

}  // namespace Vorlund::Notifications
