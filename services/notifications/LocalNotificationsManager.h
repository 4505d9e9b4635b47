#pragma once
#include <filesystem>
#include <optional>
#include <vector>

#include "services/notifications/NotificationFile.h"
#include "services/notifications/NotificationsManager.h"

namespace Vorlund::Notifications {

// The notification service of this build: channels and pending notifications kept in
// notifications.json of the data folder, read when it wakes and written on every change.
// What came due while the game was away has been delivered and is dropped, except a
// notification marked to reschedule, which moves on by whole days.
class LocalNotificationsManager final : public NotificationsManager {
public:
    static constexpr std::int64_t DAY_SECONDS = 24 * 60 * 60;

    void Awake() override;

    void Initialize(const std::vector<NotificationChannel>& channels) override;
    std::optional<GameNotification> CreateNotification() override;
    void ScheduleNotification(const GameNotification& notification) override;
    void CancelAllNotifications() override;
    const std::vector<GameNotification>& PendingNotifications() const override { return contents.pending; }
    const std::vector<NotificationChannel>& Channels() const { return contents.channels; }

    static std::filesystem::path File();

private:
    void Load();
    // Drops or moves on what is due by `now`; true when anything changed.
    bool Deliver(std::int64_t now);
    void Save();
    // The file is left as it is for the rest of the run.
    void NotKept(const std::string& reason);

    NotificationFile::Contents contents;
    bool initialized = false;
    bool keep = true;
};

}  // namespace Vorlund::Notifications
