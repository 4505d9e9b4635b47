#pragma once
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "services/notifications/GameNotification.h"
#include "services/notifications/NotificationChannel.h"

namespace Vorlund::Notifications {

// The scene's local-notification service: channels, scheduling, cancelling, what is pending.
// A platform build puts its own implementation in the scene in place of the local one.
class NotificationsManager : public Engine::Component {
public:
    virtual void Initialize(const std::vector<NotificationChannel>& channels) = 0;
    // A blank notification to fill in; none before Initialize.
    virtual std::optional<GameNotification> CreateNotification() = 0;
    virtual void ScheduleNotification(const GameNotification& notification) = 0;
    virtual void CancelAllNotifications() = 0;
    virtual const std::vector<GameNotification>& PendingNotifications() const = 0;
};

}  // namespace Vorlund::Notifications
