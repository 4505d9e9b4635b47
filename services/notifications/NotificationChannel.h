#pragma once
#include <string>

namespace Vorlund::Notifications {

// A channel notifications are grouped in; the player can silence each one.
struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    bool operator==(const NotificationChannel&) const = default;
};

}  // namespace Vorlund::Notifications
