/*
 * Tests that LocalNotificationsManager carries its channels and pending notifications from one run
 * of the game to the next in notifications.json. The fixture points the engine's data folder at a
 * temporary one, and each Wake() adds a new manager that reads the file there, so a second Wake()
 * plays the next run. Between the two a test may move the headless clock or write a damaged file.
 * The results are judged by the pending list, the captured log and the backups left in the folder.
 */
#include "services/notifications/LocalNotificationsManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>

#include "engine/core/World.h"
#include "engine/platform/DataFolder.h"
#include "tests/support/HeadlessWorld.h"
#include "tests/support/LogCapture.h"

namespace Vorlund::Notifications {
namespace {

namespace fs = std::filesystem;
using Engine::LogType;
using Testing::HeadlessWorld;
using Testing::LogCapture;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr std::int64_t JAN_2_0800 = 1767340800;  // 2026-01-02 08:00:00 local

// Two calls with the same arguments give equal notifications, which lets the tests compare whole
// entries and not single fields.
GameNotification Reminder(std::int64_t at, bool reschedule) {
    return {"Tollybrook", "Come see what you get today!", "game_channel_0", at, "small", "large", std::nullopt,
            reschedule};
}

class LocalNotificationsManagerTest : public ::testing::Test {
protected:
    // Clears what an earlier process with the same id may have left. The tests write into the
    // folder right away, so it has to exist once Use has returned.
    LocalNotificationsManagerTest() {
        fs::remove_all(folder);
        Engine::DataFolder::Use(folder);
    }
    // Gives the engine its old folder back before this one is deleted. The headless world is a
    // member and is destroyed only after this body, so its managers outlive the folder.
    ~LocalNotificationsManagerTest() override {
        Engine::DataFolder::Use(previousFolder);
        fs::remove_all(folder);
    }

    // A manager as the next run of the game finds it: a new scene object that reads the file.
    LocalNotificationsManager& Wake() {
        // The world owns the component, and earlier managers stay alive in it; waking a new one
        // does not end the last.
        return *headless.world().CreateObject("Notifications")->AddComponent<LocalNotificationsManager>();
    }
    void WriteFile(const std::string& text) { std::ofstream(folder / "notifications.json") << text; }
    // The contents of the moved-aside files, oldest name first.
    std::vector<std::string> Backups() const {
        std::vector<fs::path> names;
        // Directory iteration has no defined order, hence the sort below.
        for (const auto& entry : fs::directory_iterator(folder))
            if (entry.path().filename().string().starts_with("notifications.json.corrupt")) names.push_back(entry.path());
        // Shorter names come first and equal lengths compare as text, so a name ending in 9
        // precedes one ending in 10, which plain text order would reverse.
        std::sort(names.begin(), names.end(), [](const fs::path& a, const fs::path& b) {
            return a.string().size() != b.string().size() ? a.string().size() < b.string().size() : a < b;
        });
        std::vector<std::string> contents;
        for (const fs::path& name : names) {
            std::ifstream in(name);
            contents.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
        return contents;
    }

    // Initialised before the constructor's body switches folders, so it holds the path to return
    // to.
    fs::path previousFolder = Engine::DataFolder::Path();
    // The process id keeps test processes that run at the same time out of each other's folder.
    fs::path folder = fs::temp_directory_path() / ("tollybrook-notifications-" + std::to_string(::getpid()));
    HeadlessWorld headless;
    LogCapture logs;
};

TEST_F(LocalNotificationsManagerTest, KeepsChannelsAndPendingNotificationsForTheNextRun) {
    const std::vector<NotificationChannel> channels{{"game_channel_0", "Game", "Generic"},
                                                    {"slot_channel_1", "Slot", "Slot"}};
    GameNotification badged = Reminder(JAN_2_0800 + 60, false);
    badged.badgeNumber = 3;
    {
        // Only the reference ends with this scope; the manager lives on in the world. What the
        // next one finds must therefore have been written by the calls themselves and not by a
        // destructor.
        LocalNotificationsManager& manager = Wake();
        EXPECT_EQ(manager.CreateNotification(), std::nullopt);  // no channels yet
        manager.Initialize(channels);
        ASSERT_TRUE(manager.CreateNotification().has_value());
        manager.ScheduleNotification(Reminder(JAN_2_0800, true));
        manager.ScheduleNotification(badged);
    }
    LocalNotificationsManager& next = Wake();
    EXPECT_EQ(next.Channels(), channels);
    // Both the order and the optional badge number have to survive the file.
    EXPECT_THAT(next.PendingNotifications(), ElementsAre(Reminder(JAN_2_0800, true), badged));

    next.CancelAllNotifications();
    // Another manager reads the file here, so the cancellation must have reached the disk and not
    // only the list in memory.
    EXPECT_THAT(Wake().PendingNotifications(), IsEmpty());
}

TEST_F(LocalNotificationsManagerTest, WhatCameDueWhileAwayIsDroppedUnlessItReschedules) {
    {
        LocalNotificationsManager& manager = Wake();
        // Three cases: due while away and repeating, due while away and not repeating, and due
        // only after ten days.
        manager.ScheduleNotification(Reminder(JAN_2_0800, true));
        manager.ScheduleNotification(Reminder(JAN_2_0800, false));
        manager.ScheduleNotification(Reminder(JAN_2_0800 + 10 * 86400, false));
    }
    headless.clock().Set(JAN_2_0800 + 2 * 86400 + 3600);  // 2026-01-04 09:00
    // The repeating one moves on by whole days until it lies ahead: two days give January 4 at
    // 08:00, an hour ago, so it lands on January 5, three days after the first. The second is
    // dropped and the third is untouched.
    LocalNotificationsManager& next = Wake();
    EXPECT_THAT(next.PendingNotifications(),
                ElementsAre(Reminder(JAN_2_0800 + 3 * 86400, true), Reminder(JAN_2_0800 + 10 * 86400, false)));
    EXPECT_EQ(Wake().PendingNotifications(), next.PendingNotifications());  // and that was written back
}

TEST_F(LocalNotificationsManagerTest, ASecondCorruptionKeepsTheFirstBackup) {
    WriteFile("first damage");
    // Moves the damaged file aside and so frees its name for the next one. The second backup needs
    // a name of its own, or it would overwrite the first.
    Wake();
    WriteFile("second damage");
    Wake();
    EXPECT_THAT(Backups(), ElementsAre("first damage", "second damage"));
}

TEST_F(LocalNotificationsManagerTest, AFileThatCannotBeReadIsLeftAsItIsAndNotReplaced) {
    fs::create_directory(folder / "notifications.json");  // reads fail as on a file of another user
    std::ofstream(folder / "notifications.json" / "inside") << "kept";
    LocalNotificationsManager& manager = Wake();
    EXPECT_THAT(manager.PendingNotifications(), IsEmpty());
    manager.Initialize({{"game_channel_0", "Game", "Generic"}});
    // Changes the list a second time after Initialize; neither change may write over the
    // unreadable entry.
    manager.ScheduleNotification(Reminder(JAN_2_0800, true));
    EXPECT_THAT(manager.PendingNotifications(), ElementsAre(Reminder(JAN_2_0800, true))) << "kept in memory";
    EXPECT_THAT(logs.Dump(), ::testing::Not(::testing::HasSubstr("corrupt")));
    EXPECT_TRUE(logs.Contains(LogType::Error, {"notifications.json", "cannot be read", "Is a directory"}))
        << logs.Dump();
    // Loading, Initialize and ScheduleNotification together leave a single message, so the failed
    // read is not reported again at each change.
    EXPECT_EQ(logs.Lines().size(), 1u) << logs.Dump();
    EXPECT_TRUE(fs::is_regular_file(folder / "notifications.json" / "inside"));
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), {}), 1) << "nothing written beside it";
}

// The text must turn up unchanged in the backup, and the reason is a piece of the message that the
// log has to contain.
struct CorruptCase {
    const char* label;
    const char* text;
    const char* reason;
};

// The parameter interface is added on its own because the base fixture already derives from Test;
// TestWithParam would bring in a second Test base.
class CorruptNotificationsTest : public LocalNotificationsManagerTest,
                                 public ::testing::WithParamInterface<CorruptCase> {};

TEST_P(CorruptNotificationsTest, IsMovedAsideWithItsReasonAndTheGameStartsWithNonePending) {
    const CorruptCase& c = GetParam();
    WriteFile(c.text);
    LocalNotificationsManager& manager = Wake();
    EXPECT_THAT(manager.PendingNotifications(), IsEmpty());
    EXPECT_TRUE(logs.Contains(LogType::Error, {"notifications.json", "is corrupt", c.reason, "moved it to"}))
        << logs.Dump();
    EXPECT_THAT(Backups(), ElementsAre(c.text));

    // Once the damaged file is out of the way, saving works again and the next manager reads the
    // new entry.
    manager.ScheduleNotification(Reminder(JAN_2_0800, true));
    EXPECT_THAT(Wake().PendingNotifications(), ElementsAre(Reminder(JAN_2_0800, true)));
}

// The labels become test names, so they must be unique and made of letters, digits or underscores.
// Entries are counted from 1 in the messages: the first pending one is "pending entry 1". The last
// two cases are valid JSON with numbers that do not fit their field, a time of 1.5 seconds and a
// badge of 1e30.
INSTANTIATE_TEST_SUITE_P(
    Files, CorruptNotificationsTest,
    ::testing::Values(
        CorruptCase{"Truncated", R"({"channels": [], "pending": [{"title": )", "parse error"},
        CorruptCase{"NotAnObject", "[1, 2]", "must be a JSON object"},
        CorruptCase{"NoPendingList", R"({"channels": []})", "pending"},
        CorruptCase{"EntryWithoutTitle",
                    R"({"channels": [], "pending": [{"body": "b", "group": "g", "deliveryTime": 1,
                        "smallIcon": "s", "largeIcon": "l", "reschedule": false}]})",
                    "pending entry 1"},
        CorruptCase{"FractionalTime",
                    R"({"channels": [], "pending": [{"title": "t", "body": "b", "group": "g", "deliveryTime": 1.5,
                        "smallIcon": "s", "largeIcon": "l", "reschedule": false}]})",
                    "deliveryTime must be whole seconds"},
        CorruptCase{"HugeBadge",
                    R"({"channels": [], "pending": [{"title": "t", "body": "b", "group": "g", "deliveryTime": 1,
                        "smallIcon": "s", "largeIcon": "l", "reschedule": false, "badgeNumber": 1e30}]})",
                    "badgeNumber must be a number of a badge's size"}),
    [](const auto& info) { return std::string(info.param.label); });

}  // namespace
}  // namespace Vorlund::Notifications
