/*
 * Checks which notifications the console schedules when the app goes to the background, and for
 * when. The console runs against a manager that keeps its channels and pending notifications in
 * memory. PauseWith sets the spins, the spin stamp and the clock, then asks for a schedule; the
 * tests read the result through Pending. The reminder comes first in that list and the spin
 * notice, if there is one, second.
 */
#include "game/notifications/NotificationConsole.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "engine/store/KeyValueStore.h"
#include "engine/store/Prefs.h"
#include "game/profile/UserProfile.h"
#include "game/profile/Util.h"
#include "services/notifications/NotificationsManager.h"
#include "tests/support/HeadlessWorld.h"

namespace Vorlund::Brackwater {
namespace {

using Notifications::GameNotification;
using Notifications::NotificationChannel;
using ::testing::ElementsAre;
using ::testing::Field;
using ::testing::IsEmpty;

LocalDateTime At(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute = 0) {
    return LocalDateTime::FromFields({year, month, day, hour, minute, 0});
}

// Delivery times are whole seconds, so expected times are cast to the same type before they are
// compared.
std::int64_t Seconds(LocalDateTime time) { return static_cast<std::int64_t>(time.Seconds()); }

// A notification service that keeps everything in memory.
class MemoryNotificationsManager final : public Notifications::NotificationsManager {
public:
    void Initialize(const std::vector<NotificationChannel>& registered) override { channels = registered; }
    // Gives nothing until a channel is registered, so a console that skipped Initialize would get
    // no notification to fill in.
    std::optional<GameNotification> CreateNotification() override {
        return channels.empty() ? std::nullopt : std::optional<GameNotification>(GameNotification{});
    }
    // Appends, so the order of scheduling is kept and the tests can tell the notifications apart
    // by position.
    void ScheduleNotification(const GameNotification& notification) override { pending.push_back(notification); }
    void CancelAllNotifications() override { pending.clear(); }
    const std::vector<GameNotification>& PendingNotifications() const override { return pending; }

    std::vector<NotificationChannel> channels;
    std::vector<GameNotification> pending;
};

// The game scene's notification pair, the service and the console that uses it, over a fresh profile.
class NotificationConsoleTest : public ::testing::Test {
protected:
    NotificationConsoleTest() {
        Engine::Prefs::Install(&store);
        auto* scene = headless.world().CreateObject("GameScene");
        manager = scene->CreateChild("Notifications")->AddComponent<MemoryNotificationsManager>();
        console = scene->AddComponent<NotificationConsole>();
        // Set before the first frame, because the console registers its channels with this manager
        // when it starts.
        console->manager = manager;
        headless.Frame();  // Start registers the channels
    }
    ~NotificationConsoleTest() override { Engine::Prefs::Install(nullptr); }

    // The player's spins, counted from a spin stamp saved at `stamp`; then the app goes to the background at `pause`.
    void PauseWith(int32_t spins, LocalDateTime stamp, LocalDateTime pause) {
        UserProfile::SetSpin(spins);
        // SaveTime takes no time of its own, so the clock stands at the stamp while it saves and
        // moves on to the pause afterwards. ScheduleNotifications is then called directly, in
        // place of a real move to the background.
        headless.clock().Set(stamp.Seconds());
        Util::SaveTime(false);
        headless.clock().Set(pause.Seconds());
        console->ScheduleNotifications();
    }
    const std::vector<GameNotification>& Pending() const { return manager->PendingNotifications(); }

    Testing::HeadlessWorld headless;
    Engine::KeyValueStore store;
    // Both objects belong to the world, so these pointers hold as long as headless does.
    MemoryNotificationsManager* manager = nullptr;
    NotificationConsole* console = nullptr;
};

TEST_F(NotificationConsoleTest, RegistersTheGameChannelThenTheSlotChannel) {
    EXPECT_THAT(manager->channels,
                ElementsAre(NotificationChannel{"game_channel_0", "Default Game Channel",
                                                "Generic (periodically) notifications"},
                            NotificationChannel{"slot_channel_1", "Slot Channel", "Notifications from Slot"}));
}

struct SpinCase {
    int32_t spins;
    // Counted from the spin stamp, not from the pause. The rows follow five spins an hour up to
    // 50, with a started hour counted in full: 44 spins lack 6, which takes 2 hours, and 45 lack
    // 5, which takes 1.
    int32_t hoursToFull;  // 0: no spin notice
};

class SpinNoticeTest : public NotificationConsoleTest, public ::testing::WithParamInterface<SpinCase> {};

TEST_P(SpinNoticeTest, RemindsNextMorningAndAnnouncesAFullSpinBar) {
    const SpinCase& c = GetParam();
    // The stamp and the pause differ, so the expected time shows which one the console counts
    // from: with 44 spins the bar is full at 12:20, two hours after 10:20.
    const LocalDateTime stamp = At(2026, 1, 1, 10, 20);
    PauseWith(c.spins, stamp, At(2026, 1, 1, 12));

    // A full bar leaves just the morning reminder.
    ASSERT_EQ(Pending().size(), c.hoursToFull ? 2u : 1u);
    const GameNotification& reminder = Pending()[0];
    EXPECT_EQ(reminder.deliveryTime, Seconds(At(2026, 1, 2, 8)));
    EXPECT_EQ(reminder.group, "game_channel_0");
    EXPECT_EQ(reminder.title, "Tollybrook");
    // The reminder is marked for rescheduling, while the spin notice below is not.
    EXPECT_TRUE(reminder.reschedule);
    EXPECT_EQ(reminder.badgeNumber, std::nullopt);
    EXPECT_EQ(reminder.smallIcon, "notification_icon_small");
    EXPECT_EQ(reminder.largeIcon, "notification_icon_large");
    // The text varies from pause to pause, so the test accepts whichever of the listed ones was
    // used.
    const auto& texts = NotificationConsole::REMINDER_BODY_STRINGS;
    EXPECT_NE(std::find(texts.begin(), texts.end(), reminder.body), texts.end()) << reminder.body;
    if (!c.hoursToFull) return;

    // Compared as a whole, so a change to one field of the spin notice shows up here.
    EXPECT_EQ(Pending()[1], (GameNotification{"Tollybrook", "Your spin bar is full now. Come to check!",
                                              "slot_channel_1", Seconds(stamp) + c.hoursToFull * 3600,
                                              "notification_icon_small", "notification_icon_large", std::nullopt,
                                              false}));
}

// 45 and 44 lie on either side of an hour's step, 0 needs the longest wait, and 50 and 75 are a
// full bar and one beyond it.
INSTANTIATE_TEST_SUITE_P(Spins, SpinNoticeTest,
                         ::testing::Values(SpinCase{49, 1}, SpinCase{45, 1}, SpinCase{44, 2}, SpinCase{0, 10},
                                           SpinCase{50, 0}, SpinCase{75, 0}),
                         [](const auto& info) { return std::to_string(info.param.spins) + "Spins"; });

struct ReminderCase {
    const char* label;
    LocalDateTime pause;
    LocalDateTime reminder;
};

class ReminderDayTest : public NotificationConsoleTest, public ::testing::WithParamInterface<ReminderCase> {};

TEST_P(ReminderDayTest, FallsOnTheNextCalendarDayAtEight) {
    // With 50 spins the bar is full, so the reminder is the one notification and the stamp does
    // not matter; the pause time serves for both.
    PauseWith(50, GetParam().pause, GetParam().pause);
    ASSERT_EQ(Pending().size(), 1u);
    // Compared as text, so a failure prints readable dates instead of seconds.
    EXPECT_EQ(LocalDateTime(static_cast<double>(Pending()[0].deliveryTime)).ToString(),
              GetParam().reminder.ToString());
}

// The reminder goes by the calendar date, not by the next time the clock reaches eight: a pause at
// 00:30 on 2 January waits until 08:00 on the 3rd. The last two rows cross a month and a year;
// 2026 has no 29 February.
INSTANTIATE_TEST_SUITE_P(
    Days, ReminderDayTest,
    ::testing::Values(ReminderCase{"JustAfterMidnight", At(2026, 1, 2, 0, 30), At(2026, 1, 3, 8)},
                      ReminderCase{"BeforeEight", At(2026, 1, 2, 7, 59), At(2026, 1, 3, 8)},
                      ReminderCase{"EndOfFebruary", At(2026, 2, 28, 22), At(2026, 3, 1, 8)},
                      ReminderCase{"EndOfYear", At(2026, 12, 31, 23, 59), At(2027, 1, 1, 8)}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(NotificationConsoleTest, EachPauseReplacesTheEarlierSchedule) {
    PauseWith(40, At(2026, 1, 1, 9), At(2026, 1, 1, 12));
    // 48 spins lack 2, so the bar is full one hour after the 9:00 stamp. Exactly two entries must
    // remain, which shows that both from the first pause are gone.
    PauseWith(48, At(2026, 1, 3, 9), At(2026, 1, 3, 12));
    EXPECT_THAT(Pending(), ElementsAre(Field(&GameNotification::deliveryTime, Seconds(At(2026, 1, 4, 8))),
                                       Field(&GameNotification::deliveryTime, Seconds(At(2026, 1, 3, 10)))));
    // A full bar schedules no spin notice, and the one from the pause before must not linger.
    PauseWith(50, At(2026, 1, 5, 9), At(2026, 1, 5, 12));
    EXPECT_THAT(Pending(), ElementsAre(Field(&GameNotification::group, "game_channel_0")));
}

TEST_F(NotificationConsoleTest, AnyOfTheSixReminderTextsCanComeUp) {
    std::set<std::string> seen;
    // With six texts drawn evenly and independently, 60 pauses miss a given one with a chance of
    // (5/6)^60, about 0.00002, so a text that stays unseen points to the choice and hardly to
    // luck.
    for (int i = 0; i < 60; ++i) {
        PauseWith(50, At(2026, 1, 1, 9), At(2026, 1, 1, 12));
        seen.insert(Pending()[0].body);
    }
    EXPECT_EQ(seen.size(), NotificationConsole::REMINDER_BODY_STRINGS.size());
}

TEST_F(NotificationConsoleTest, WithoutAManagerNothingIsScheduled) {
    // Cleared after the start, so the channels are registered already. 10 spins would otherwise
    // bring two notifications; Pending still reads the fixture's own pointer to the manager.
    console->manager = nullptr;
    PauseWith(10, At(2026, 1, 1, 9), At(2026, 1, 1, 12));
    EXPECT_THAT(Pending(), IsEmpty());
}

}  // namespace
}  // namespace Vorlund::Brackwater
