#include "services/notifications/LocalNotificationsManager.h"

#include <algorithm>
#include <system_error>

#include "engine/content/ComponentRegistry.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/platform/DataFolder.h"

namespace Vorlund::Notifications {

namespace Log = Engine::Log;

TOLLYBROOK_COMPONENT(LocalNotificationsManager);

std::filesystem::path LocalNotificationsManager::File() {
    return Engine::DataFolder::File(std::string(NotificationFile::FILE_NAME));
}

void LocalNotificationsManager::Awake() {
    Load();
    if (Deliver(Engine::Clock::Current().LocalSeconds())) Save();
}

void LocalNotificationsManager::Load() {
    const std::filesystem::path file = File();
    NotificationFile::Loaded loaded = NotificationFile::Read(file);
    if (loaded.status != NotificationFile::STATUS::CORRUPT) {
        contents = std::move(loaded.contents);
        return;
    }
    // Nothing of the player's progress lives here; keep the file for a look and start empty.
    std::filesystem::path aside = file;
    aside += ".corrupt";
    std::error_code ec;
    std::filesystem::rename(file, aside, ec);
    if (ec)
        Log::Error("notifications file \"{}\" is corrupt ({}) and cannot be moved aside ({}); "
                   "started with none pending",
                   file.string(), loaded.problem, ec.message());
    else
        Log::Error("notifications file \"{}\" is corrupt ({}); moved it to \"{}\" and started with none pending",
                   file.string(), loaded.problem, aside.string());
    contents = {};
}

bool LocalNotificationsManager::Deliver(std::int64_t now) {
    const std::size_t before = contents.pending.size();
    bool moved = false;
    std::erase_if(contents.pending, [&](GameNotification& n) {
        if (n.deliveryTime > now) return false;
        if (!n.reschedule) return true;
        n.deliveryTime += ((now - n.deliveryTime) / DAY_SECONDS + 1) * DAY_SECONDS;
        moved = true;
        return false;
    });
    return moved || contents.pending.size() != before;
}

void LocalNotificationsManager::Initialize(const std::vector<NotificationChannel>& channels) {
    contents.channels = channels;
    initialized = true;
    Save();
}

std::optional<GameNotification> LocalNotificationsManager::CreateNotification() {
    if (!initialized) return std::nullopt;
    return GameNotification{};
}

void LocalNotificationsManager::ScheduleNotification(const GameNotification& notification) {
    contents.pending.push_back(notification);
    Save();
}

void LocalNotificationsManager::CancelAllNotifications() {
    contents.pending.clear();
    Save();
}

void LocalNotificationsManager::Save() {
    std::string error;
    if (!NotificationFile::Write(File(), contents, error))
        Log::Error("cannot keep the notifications in \"{}\" ({}); they last for this run only", File().string(),
                   error);
}

}  // namespace Vorlund::Notifications
