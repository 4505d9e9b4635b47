/*
 * Calls the notifications listing directly on a temporary folder and compares its text and return
 * value for a filled, a missing and a corrupt file. The first two return 0, the last 1. The tests
 * also look at the folder, since listing must neither create the file nor move it aside.
 */
#include "app/NotificationsTool.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <unistd.h>

#include "services/notifications/NotificationFile.h"

// The program's sources are not a library of their own; the tool is compiled into this test.

namespace Vorlund::App {
namespace {

namespace fs = std::filesystem;
using Notifications::GameNotification;
using Notifications::NotificationFile;
using ::testing::HasSubstr;

class NotificationsToolTest : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so each starts with an empty folder and
    // output although the folder's name stays the same within the process.
    NotificationsToolTest() { fs::create_directories(dataDir); }
    ~NotificationsToolTest() override { fs::remove_all(dataDir); }

    int Print() { return PrintNotifications(dataDir, out); }

    fs::path dataDir = fs::temp_directory_path() / ("tollybrook-notifications-tool-" + std::to_string(::getpid()));
    std::ostringstream out;
};

TEST_F(NotificationsToolTest, ListsPendingNotificationsSoonestFirstInLocalTime) {
    NotificationFile::Contents contents;
    // Deliberately not in time order: the second entry is the earliest and has to be printed
    // first, and the third is just one second later than the first.
    contents.pending = {
        {"Tollybrook", "Come see what you get today!", "game_channel_0", 1767340800, "s", "l", std::nullopt, true},
        {"Tollybrook", "Your spin bar is full now. Come to check!", "slot_channel_1", 1767276000, "s", "l", 2, false},
        {"Line\nbreak", "tab\there", "game_channel_0", 1767340801, "s", "l", std::nullopt, false},
    };
    std::string error;
    ASSERT_TRUE(NotificationFile::Write(dataDir / "notifications.json", contents, error)) << error;

    EXPECT_EQ(Print(), 0);
    // 1767276000 is 14 hours after the start of 2026 in UTC, so these texts hold where local time
    // equals UTC. The line break and the tab are printed as escapes, which keeps a notification on
    // one line.
    EXPECT_EQ(out.str(),
              "slot_channel_1 2026-01-01 14:00:00 \"Tollybrook\" \"Your spin bar is full now. Come to check!\"\n"
              "game_channel_0 2026-01-02 08:00:00 \"Tollybrook\" \"Come see what you get today!\"\n"
              "game_channel_0 2026-01-02 08:00:01 \"Line\\nbreak\" \"tab\\there\"\n");
}

TEST_F(NotificationsToolTest, AMissingFileMeansNothingIsPending) {
    EXPECT_EQ(Print(), 0);
    EXPECT_THAT(out.str(), HasSubstr("no notifications pending"));
    EXPECT_FALSE(fs::exists(dataDir / "notifications.json"));
}

TEST_F(NotificationsToolTest, ACorruptFileIsExplainedAndLeftAsItIs) {
    std::ofstream(dataDir / "notifications.json") << "{\"pending\": [";
    EXPECT_EQ(Print(), 1);
    EXPECT_THAT(out.str(), HasSubstr("cannot read the notifications"));
    EXPECT_THAT(out.str(), HasSubstr("notifications.json"));
    EXPECT_TRUE(fs::exists(dataDir / "notifications.json"));
    // No backup under any name: reading moves nothing aside.
    for (const auto& entry : fs::directory_iterator(dataDir)) EXPECT_EQ(entry.path().filename(), "notifications.json");
}

}  // namespace
}  // namespace Vorlund::App
