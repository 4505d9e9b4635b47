#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace Vorlund::Notifications {

// A local notification as it is scheduled and kept until it is due.
struct GameNotification {
    std::string title;
    std::string body;
    std::string group;          // the channel id
    std::int64_t deliveryTime = 0;  // seconds since 1970 on the local wall clock (see Engine::Clock)
    std::string smallIcon;
    std::string largeIcon;
    std::optional<std::int32_t> badgeNumber;
    // Kept when it comes due while the game is away, and moved on a day at a time.
    bool reschedule = false;
    bool operator==(const GameNotification&) const = default;
};

}  // namespace Vorlund::Notifications
