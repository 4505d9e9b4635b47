/*
 * Reads the notification file of a data folder, sorts what is pending by delivery time and prints
 * a line for each. The folder check comes first and has already printed its reason when it fails.
 * Nothing is written back: the sort works on the loaded copy.
 */
#include "app/NotificationsTool.h"

#include <algorithm>
#include <string>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "app/DataFolderCheck.h"
#include "game/profile/LocalDateTime.h"
#include "services/notifications/NotificationFile.h"

namespace Vorlund::App {

namespace {

using Notifications::GameNotification;
using Notifications::NotificationFile;

// JSON quoting keeps every notification on its own line whatever its texts hold.
std::string Quoted(const std::string& text) {
    // The replace handler puts a substitute character where the text is not valid UTF-8; the
    // default one would throw and end the listing halfway.
    return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace

int PrintNotifications(const std::filesystem::path& dataDir, std::ostream& out) {
    if (!CheckDataFolder(dataDir, out)) return 1;
    const std::filesystem::path file = dataDir / NotificationFile::FILE_NAME;
    NotificationFile::Loaded loaded = NotificationFile::Read(file);
    if (loaded.status == NotificationFile::STATUS::CORRUPT || loaded.status == NotificationFile::STATUS::UNREADABLE) {
        out << fmt::format("cannot read the notifications \"{}\": {}\n", file.string(), loaded.problem);
        return 1;
    }
    std::vector<GameNotification>& pending = loaded.contents.pending;
    if (pending.empty()) {
        out << fmt::format("no notifications pending in \"{}\"\n", file.string());
        return 0;
    }
    // Stable, so notifications due at the same time keep the order they have in the loaded list.
    std::stable_sort(pending.begin(), pending.end(), [](const GameNotification& a, const GameNotification& b) {
        return a.deliveryTime < b.deliveryTime;
    });
    for (const GameNotification& n : pending) {
        const Brackwater::LocalDateTime at(static_cast<double>(n.deliveryTime));
        out << fmt::format("{} {} {} {}\n", n.group, at.ToString(), Quoted(n.title), Quoted(n.body));
    }
    return 0;
}

}  // namespace Vorlund::App
