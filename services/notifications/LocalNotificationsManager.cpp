/*
 * Holds the channels and pending notifications in memory and writes both lists out whole after a
 * change. Awake loads the file first and then settles what came due while the game was away, since
 * the due times are only known after loading. The `keep` flag ties reading to writing: once
 * NotKept clears it, Save does nothing more and the lists live on in memory alone.
 */
#include "services/notifications/LocalNotificationsManager.h"

#include <algorithm>
#include <system_error>

#include "engine/content/ComponentRegistry.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/FileBackup.h"
#include "engine/platform/SaveProblems.h"

namespace Vorlund::Notifications {

namespace Log = Engine::Log;

TOLLYBROOK_COMPONENT(LocalNotificationsManager);

std::filesystem::path LocalNotificationsManager::File() {
    return Engine::DataFolder::File(std::string(NotificationFile::FILE_NAME));
}

void LocalNotificationsManager::Awake() {
    Load();
    // A start with nothing due leaves the file unwritten.
    if (Deliver(Engine::Clock::Current().LocalSeconds())) Save();
}

void LocalNotificationsManager::Load() {
    const std::filesystem::path file = File();
    NotificationFile::Loaded loaded = NotificationFile::Read(file);
    contents = std::move(loaded.contents);
    // An unreadable file may still hold good data, so saving stops here rather than replacing it
    // with the empty contents.
    if (loaded.status == NotificationFile::STATUS::UNREADABLE) {
        NotKept("cannot be read (" + loaded.problem + ")");
        return;
    }
    // READ and MISSING both end here; a missing file simply gives empty lists.
    if (loaded.status != NotificationFile::STATUS::CORRUPT) return;
    // Nothing of the player's progress lives here; keep the file for a look and start empty.
    std::error_code ec;
    // Once the damaged file is out of the way `keep` stays true, so the next Save writes a fresh
    // one. If the move fails, saving stops and the damaged file stays in place.
    if (const auto aside = Engine::FileBackup::MoveAside(file, ec)) {
        Log::Error("notifications file \"{}\" is corrupt ({}); moved it to \"{}\" and started with none pending",
                   file.string(), loaded.problem, aside->string());
    } else {
        NotKept("is corrupt (" + loaded.problem + ") and cannot be moved aside (" + ec.message() + ")");
    }
}

void LocalNotificationsManager::NotKept(const std::string& reason) {
    keep = false;
    Engine::SaveProblems::Report(File(), reason,
                                 fmt::format("notifications file \"{}\" {}; the notifications last for this run only",
                                             File().string(), reason));
}

bool LocalNotificationsManager::Deliver(std::int64_t now) {
    // The size shows what was dropped; `moved` is needed as well because a rescheduled entry
    // leaves the size unchanged.
    const std::size_t before = contents.pending.size();
    bool moved = false;
    std::erase_if(contents.pending, [&](GameNotification& n) {
        if (n.deliveryTime > now) return false;
        if (!n.reschedule) return true;
        // Lands on the first time after `now` at the same time of day. Due at 1000 with `now` at
        // 173805, the difference is 172805, two whole days, so it moves on three days to 260200.
        // Due exactly at `now`, it moves one day.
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
    // `initialized` is not stored in the file, so channels loaded by Awake do not count:
    // Initialize has to be called in this run.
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
    // A failed write clears `keep`, so it is reported once and later changes no longer try to
    // write.
    if (keep && !NotificationFile::Write(File(), contents, error)) NotKept("cannot be written (" + error + ")");
}

}  // namespace Vorlund::Notifications
