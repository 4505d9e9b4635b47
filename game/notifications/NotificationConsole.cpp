/*
 * Builds the game's notifications and hands them to the NotificationsManager. Start registers the
 * two channels that the messages refer to by id. ScheduleNotifications is the entry point for a
 * full refresh: it clears the old set, adds the play reminder, and adds the spin notice if spins
 * are missing. Both kinds pass through SendNotification, and without a manager nothing is
 * scheduled.
 */
#include "game/notifications/NotificationConsole.h"

#include <cmath>

#include "engine/content/Binder.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/core/Random.h"
#include "game/flow/Config.h"
#include "game/profile/UserProfile.h"
#include "game/profile/Util.h"
#include "services/notifications/NotificationsManager.h"

namespace Vorlund::Brackwater {

namespace {
constexpr double SECONDS_PER_HOUR = 3600;
}

TOLLYBROOK_COMPONENT(NotificationConsole);

void NotificationConsole::Bind(Engine::Binder& b) { b.Field("manager", manager); }

void NotificationConsole::Start() {
    if (!manager) return;
    manager->Initialize({
        {GameChannelId, "Default Game Channel", "Generic (periodically) notifications"},
        {SlotChannelId, "Slot Channel", "Notifications from Slot"},
    });
}

void NotificationConsole::SendNotification(const std::string& title, const std::string& body,
                                           LocalDateTime deliveryTime, std::optional<int32_t> badgeNumber,
                                           bool reschedule, const std::string& channelId) {
    if (!manager) return;
    std::optional<Notifications::GameNotification> notification = manager->CreateNotification();
    // The manager may decline to create a notification; the message is then dropped silently.
    if (!notification) return;
    notification->title = title;
    notification->body = body;
    notification->group = channelId.empty() ? GameChannelId : channelId;
    // Floored to whole seconds, still counted on the local wall clock as LocalDateTime keeps them.
    notification->deliveryTime = static_cast<std::int64_t>(std::floor(deliveryTime.Seconds()));
    notification->smallIcon = SMALL_ICON;
    notification->largeIcon = LARGE_ICON;
    notification->badgeNumber = badgeNumber;
    notification->reschedule = reschedule;
    manager->ScheduleNotification(*notification);
}

void NotificationConsole::SendPlayReminder() {
    LocalDateTime::Fields tomorrow = LocalDateTime::Now().ToFields();
    tomorrow.day += 1;  // FromFields carries it into the next month or year
    tomorrow.hour = PLAY_REMINDER_HOUR;
    // Cleared so that the reminder lands on the full hour: scheduled on January 31 at 21:47:10, it
    // becomes day 32 at 8:00:00, which is February 1 at 08:00:00.
    tomorrow.minute = 0;
    tomorrow.second = 0;
    const std::string& body =
        REMINDER_BODY_STRINGS[Engine::Random::Range(0, static_cast<int>(REMINDER_BODY_STRINGS.size()))];
    SendNotification(NOTIFICATION_TITLE, body, LocalDateTime::FromFields(tomorrow), std::nullopt, true,
                     GameChannelId);
}

void NotificationConsole::ScheduleSpinFullNotification(LocalDateTime deliveryTime) {
    SendNotification(NOTIFICATION_TITLE, SLOT_NOTIFICATION_BODY, deliveryTime, std::nullopt, false, SlotChannelId);
}

void NotificationConsole::ScheduleNotifications() {
    if (!manager) return;
    // Must come first: it would otherwise remove the new reminder too, and without it each refresh
    // would add another set.
    manager->CancelAllNotifications();
    SendPlayReminder();
    const int32_t spins = UserProfile::GetSpin();
    if (spins >= Config::SLOT_SPINS_LIMIT) return;
    // The cast makes this a fractional division, and a started hour counts as a whole one: 7
    // missing spins at 3 an hour give 7 / 3, rounded up to 3 hours.
    const double hours = std::ceil(static_cast<double>(Config::SLOT_SPINS_LIMIT - spins) / Config::SLOT_PINS_GENERATE);
    // Counted from the time Util has stored, not from the moment of this call.
    ScheduleSpinFullNotification(Util::LoadTime().AddSeconds(hours * SECONDS_PER_HOUR));
}

}  // namespace Vorlund::Brackwater
