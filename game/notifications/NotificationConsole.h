#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/profile/LocalDateTime.h"

namespace Vorlund::Notifications {
class NotificationsManager;
}

namespace Vorlund::Brackwater {

// Schedules the game's local notifications: a reminder to come back the next morning and,
// while the spin bar is not full, a notice for the moment it will be. The root controller
// reschedules them each time the app is paused.
class NotificationConsole final : public Engine::Component {
public:
    static inline const std::string GameChannelId = "game_channel_0";
    static inline const std::string SlotChannelId = "slot_channel_1";
    static constexpr int32_t PLAY_REMINDER_HOUR = 8;
    static inline const std::string NOTIFICATION_TITLE = "Tollybrook";
    static inline const std::string SLOT_NOTIFICATION_BODY = "Your spin bar is full now. Come to check!";
    static inline const std::array<std::string, 6> REMINDER_BODY_STRINGS = {
        "It's been more than a day you left! Come back and try to escape...",
        "Get money and keep on escaping!",
        "Come see what you get today!",
        "We have some bonus for you. Claim now!",
        "Hi guy! Try to break the prison today!",
        "Many interesting things are waiting for you to discover.",
    };
    static inline const std::string SMALL_ICON = "notification_icon_small";
    static inline const std::string LARGE_ICON = "notification_icon_large";

    Engine::Ref<Notifications::NotificationsManager> manager;

    // An empty channel id means the game channel.
    void SendNotification(const std::string& title, const std::string& body, LocalDateTime deliveryTime,
                          std::optional<int32_t> badgeNumber = std::nullopt, bool reschedule = false,
                          const std::string& channelId = "");
    void SendPlayReminder();
    void ScheduleSpinFullNotification(LocalDateTime deliveryTime);
    // Replaces whatever was scheduled before.
    void ScheduleNotifications();

    void Start() override;
    void Bind(Engine::Binder& b) override;
};

}  // namespace Vorlund::Brackwater
