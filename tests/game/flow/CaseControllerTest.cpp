/*
 * Starts the case controller on a prepared profile and a controlled clock, and checks the opening
 * balance, the first window, the regeneration of spins, rewarded videos, and pausing, disabling
 * and quitting. What counts as an earlier run, such as stored spins and their time stamp, has to
 * be in the store before StartGame(), because the start evaluates it. After that the tests let
 * game time pass or move the wall clock alone, since regeneration depends on both. Results are
 * read from the profile, the store and the recorded analytics.
 */
#include "game/flow/CaseController.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/content/TemplateLibrary.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/Prefs.h"
#include "framework/navigation/Navigator.h"
#include "framework/signals/GameSignals.h"
#include "framework/signals/Signals.h"
#include "game/flow/Config.h"
#include "game/profile/UserProfile.h"
#include "game/profile/Util.h"
#include "services/ads/IronSourceAdManager.h"
#include "services/notifications/LocalNotificationsManager.h"
#include "tests/engine/visual/ScreenSize.h"
#include "tests/game/flow/GameSceneFixture.h"
#include "tests/game/profile/ProfileFixture.h"
#include "tests/support/AnalyticsRecorder.h"
#include "tests/support/HeadlessWorld.h"
#include "tests/support/ScriptedAdService.h"

namespace Vorlund::Brackwater {
namespace {

using Ads::IronSourceAdManager;
using Notifications::GameNotification;
using ::testing::ElementsAre;
using ::testing::Field;

// A test name made of the case's label.
constexpr auto LABEL_NAME = [](const auto& info) {
    // Every character that is no letter or digit becomes one underscore, so "clock set back" turns
    // into "clock_set_back". Labels that differ just in punctuation would collide, and GoogleTest
    // rejects duplicate names.
    std::string name = info.param.label;
    for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return name;
};

// Game time in steps of a second, so hours of it stay quick.
void RunSeconds(Testing::HeadlessWorld& headless, double seconds) { headless.world().RunFor(seconds, 1.0f); }

// --- Profile at start ----------------------------------------------------------------------

TEST_F(CaseControllerTest, FirstRunStampsTheProfileAndGivesTheStartingBalance) {
    // Nothing is stored beforehand, which makes this a first run; the start itself must already
    // clear the first-time flag.
    StartGame();

    EXPECT_FALSE(UserProfile::IsFirstTime());
    EXPECT_EQ(UserProfile::GetLastTimeCheckDailyBonus(), NOW.StoredSeconds());
    EXPECT_EQ(Util::LoadFirstTime(), NOW);
    EXPECT_EQ(UserProfile::GetMoney(), Config::BEGIN_MONEY);
    EXPECT_EQ(UserProfile::GetSpin(), Config::BEGIN_SPINS);
    for (const int32_t item : CaseController::FREE_ITEMS) EXPECT_TRUE(UserProfile::IsPurchase("0.2.0.0.1.1", item));
    EXPECT_EQ(recorder.Property("time_video"), "0");
    EXPECT_EQ(recorder.Property("is_fish"), "0");
}

TEST_F(CaseControllerTest, LaterRunKeepsTheBalanceAndTheStamps) {
    LeaveEarlierRun(Config::SLOT_SPINS_LIMIT, At(11, 0, 0, 4));
    // An unlikely value, set after the earlier run is in place, so any stamp written by the start
    // would show.
    UserProfile::SetLastTimeCheckDailyBonus(111);

    StartGame();

    EXPECT_EQ(UserProfile::GetLastTimeCheckDailyBonus(), 111);
    EXPECT_EQ(Util::LoadFirstTime(), At(10, 0, 0, 1));
    EXPECT_EQ(UserProfile::GetMoney(), EARLIER_MONEY);
    EXPECT_EQ(UserProfile::GetSpin(), Config::SLOT_SPINS_LIMIT);
    for (const int32_t item : CaseController::FREE_ITEMS) EXPECT_TRUE(UserProfile::IsPurchase("0.2.0.0.1.1", item));
    // The property is not sent at all in a later run, which is different from being sent as "0".
    EXPECT_FALSE(recorder.Property("time_video").has_value());
}

TEST_F(CaseControllerTest, ScaleFitsTheScreensAspectRatio) {
    struct ScaleCase {
        int width, height;
        float scale;
    };
    // The scale is the screen's width to height divided by that of 720x1280, but at most 1. For
    // 720x1600 that is 0.45 / 0.5625 = 0.8, for 600x1600 it is 0.375 / 0.5625 = 2/3, and the wider
    // 720x1000 stays at 1.
    const ScaleCase cases[] = {{720, 1280, 1.0f}, {1080, 1920, 1.0f}, {720, 1000, 1.0f}, {720, 1600, 0.8f},
                               {600, 1600, 2.0f / 3.0f}};
    for (const ScaleCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        // Has to be in place before StartGame(), which works out the scale. The game is ended in
        // every round so that the next size meets a new start.
        Engine::VisualTesting::ScreenSize screen(c.width, c.height);
        StartGame();
        EXPECT_FLOAT_EQ(Config::LOCAL_SCALE, c.scale);
        EndGame();
    }
}

// --- First window --------------------------------------------------------------------------

struct FirstWindowCase {
    const char* label;
    bool earlierRun;
    bool firstSelect;
    std::optional<std::string> startWindow;
    std::string window;
    // Whether this start stamps the profile as a first run. False for later runs, and also for a
    // first run that goes to Q5 through first select.
    bool firstRunBooked;
    std::optional<std::string> retentionDay;  // reported 5 s after the window opened
};

void PrintTo(const FirstWindowCase& c, std::ostream* os) { *os << c.label; }

class CaseControllerFirstWindowTest : public CaseControllerTest,
                                      public ::testing::WithParamInterface<FirstWindowCase> {};

TEST_P(CaseControllerFirstWindowTest, OpensTheWindowAndBooksTheRun) {
    const FirstWindowCase& c = GetParam();
    if (c.earlierRun) LeaveEarlierRun(Config::SLOT_SPINS_LIMIT, At(11, 0, 0, 4));
    // Both switches are static and read during the start, so setting them after StartGame() would
    // be too late.
    Config::FIRST_SELECT = c.firstSelect;
    CaseController::startWindow = c.startWindow;

    StartGame();

    EXPECT_EQ(CurrentWindow(), c.window);
    // The flag survives in just one row, first select on a first run. In the others an earlier run
    // or the booking has cleared it.
    EXPECT_EQ(UserProfile::IsFirstTime(), !c.earlierRun && !c.firstRunBooked);
    EXPECT_EQ(recorder.Property("time_video").has_value(), c.firstRunBooked);
    // Stops 0.1 s before the report is due; the next 0.2 s carry it past that point. This pins
    // down the delay as well as the value.
    headless.Run(CaseController::RETENTION_REPORT_DELAY - 0.1);
    EXPECT_FALSE(recorder.Property("day").has_value());
    headless.Run(0.2);
    EXPECT_EQ(recorder.Property("day"), c.retentionDay);
}

// A later run reports "3" because its first start was on day 1 at 10:00 and the clock now stands
// at day 4, 12:00. A start window wins over first select, and the run is then booked as usual.
INSTANTIATE_TEST_SUITE_P(
    Runs, CaseControllerFirstWindowTest,
    ::testing::Values(FirstWindowCase{"first run", false, false, std::nullopt, "IntroGame", true, "0"},
                      FirstWindowCase{"later run", true, false, std::nullopt, "Home", false, "3"},
                      FirstWindowCase{"start window on a first run", false, false, "Custom", "Custom", true, "0"},
                      FirstWindowCase{"start window on a later run", true, false, "Custom", "Custom", false, "3"},
                      FirstWindowCase{"first select", false, true, std::nullopt, "Q5", false, std::nullopt},
                      FirstWindowCase{"start window over first select", false, true, "Custom", "Custom", true, "0"}),
    LABEL_NAME);

// --- Spin generation -----------------------------------------------------------------------

struct ClosedSpinsCase {
    const char* label;
    int32_t spins;
    // The time from which whole hours are counted; it may lie ahead of the clock.
    LocalDateTime stamp;
    int32_t spinsAfter;
    LocalDateTime stampAfter;
    std::optional<double> nextPackageIn;  // seconds; none: no regeneration runs
};

void PrintTo(const ClosedSpinsCase& c, std::ostream* os) { *os << c.label; }

class CaseControllerClosedSpinsTest : public CaseControllerTest,
                                      public ::testing::WithParamInterface<ClosedSpinsCase> {};

TEST_P(CaseControllerClosedSpinsTest, EarnsFivePerWholeHourUpToTheCap) {
    const ClosedSpinsCase& c = GetParam();
    LeaveEarlierRun(c.spins, c.stamp);

    StartGame();

    EXPECT_EQ(UserProfile::GetSpin(), c.spinsAfter);
    // The stamp moves on by the hours paid and not to the present, so the minutes already waited
    // are kept.
    EXPECT_EQ(store.GetInt(Util::TIME_KEY), c.stampAfter.StoredSeconds());
    ASSERT_EQ(Generating(), c.nextPackageIn.has_value());
    if (!c.nextPackageIn) return;
    // One second before the package is due nothing may have changed; two seconds later it must
    // have arrived, once.
    RunSeconds(headless, *c.nextPackageIn - 1);
    EXPECT_EQ(UserProfile::GetSpin(), c.spinsAfter);
    RunSeconds(headless, 2);
    EXPECT_EQ(UserProfile::GetSpin(), c.spinsAfter + Config::SLOT_PINS_GENERATE);
}

// The game starts at 12:00. With 20 spins from 9:45 two whole hours pay 10, the stamp moves to
// 11:45 and the next package is due at 12:45, in 45 minutes. With 47 spins three hours would give
// 62, which is capped at 50, and the stamp stays. A stamp of 13:20 lies ahead and pays nothing,
// but its minute still counts, so the next package comes at 12:20.
INSTANTIATE_TEST_SUITE_P(
    Stamps, CaseControllerClosedSpinsTest,
    ::testing::Values(
        ClosedSpinsCase{"47 spins 3h10m ago reach the cap", 47, At(8, 50, 0, 4), 50, At(8, 50, 0, 4), std::nullopt},
        ClosedSpinsCase{"20 spins 2h15m ago keep the minute", 20, At(9, 45, 0, 4), 30, At(11, 45, 0, 4), 45 * 60.0},
        ClosedSpinsCase{"under an hour adds nothing", 45, At(11, 30, 0, 4), 45, At(11, 30, 0, 4), 30 * 60.0},
        ClosedSpinsCase{"a day away fills the bar", 10, At(12, 0, 0, 3), 50, At(12, 0, 0, 3), std::nullopt},
        ClosedSpinsCase{"spins above the cap stay", 60, At(12, 0, 0, 3), 60, At(12, 0, 0, 3), std::nullopt},
        ClosedSpinsCase{"clock set back", 20, At(13, 20, 0, 4), 20, At(13, 20, 0, 4), 20 * 60.0}),
    LABEL_NAME);

TEST_F(CaseControllerTest, RegeneratesOnEveryHourlyTickUntilTheBarIsFull) {
    LeaveEarlierRun(38, At(11, 20, 0, 4));
    StartGame();

    // Ends exactly on the tick at 12:20, so the package has to arrive in that very step: 38 + 5 =
    // 43.
    RunSeconds(headless, 20 * 60);
    EXPECT_EQ(UserProfile::GetSpin(), 43);
    EXPECT_EQ(store.GetInt(Util::TIME_KEY), At(12, 20, 0, 4).StoredSeconds());
    RunSeconds(headless, 3600);
    EXPECT_EQ(UserProfile::GetSpin(), 48);
    // 48 + 5 would be 53, so the cap cuts this package to two spins. The stamp still moves to
    // 14:20.
    RunSeconds(headless, 3600);
    EXPECT_EQ(UserProfile::GetSpin(), 50);
    EXPECT_EQ(store.GetInt(Util::TIME_KEY), At(14, 20, 0, 4).StoredSeconds());
    // With a full bar another hour changes neither the spins nor the stamp.
    RunSeconds(headless, 3600);
    EXPECT_EQ(UserProfile::GetSpin(), 50);
    EXPECT_EQ(store.GetInt(Util::TIME_KEY), At(14, 20, 0, 4).StoredSeconds());
}

TEST_F(CaseControllerTest, SpendingSpinsRestartsOrStopsTheRegeneration) {
    LeaveEarlierRun(Config::SLOT_SPINS_LIMIT, At(11, 40, 0, 4));
    StartGame();
    EXPECT_FALSE(Generating());

    RunSeconds(headless, 600);
    UserProfile::SubtractSpin(10);  // from a full bar: the clock starts now, at 12:10
    ASSERT_TRUE(Generating());
    // Had the old stamp of 11:40 been kept, a package would have come at 12:40. Staying at 40
    // until the hour is nearly over shows that the count began with the spending.
    RunSeconds(headless, 3599);
    EXPECT_EQ(UserProfile::GetSpin(), 40);
    RunSeconds(headless, 2);
    EXPECT_EQ(UserProfile::GetSpin(), 45);

    // An added amount may exceed the cap: 45 + 20 = 65, and 60 after spending. That is above 50,
    // so the running regeneration has to stop.
    UserProfile::AddSpin(20, false);
    UserProfile::SubtractSpin(5);  // still at or above the cap
    EXPECT_FALSE(Generating());
}

// The wall clock moved while the game waits for its next package: 20 spins stamped at 11:20,
// the game started at 12:00, the clock moved at 12:05, the game-time tick due at 12:20.
struct ClockChangeCase {
    const char* label;
    double jump;      // seconds the wall clock moves
    bool background;  // while the app is paused
    int32_t spinsAfterJump;
    int32_t spinsAfterTick;
};

void PrintTo(const ClockChangeCase& c, std::ostream* os) { *os << c.label; }

class CaseControllerClockChangeTest : public CaseControllerTest,
                                      public ::testing::WithParamInterface<ClockChangeCase> {};

TEST_P(CaseControllerClockChangeTest, RegenerationPaysTheWholeHoursOfTheWallClock) {
    const ClockChangeCase& c = GetParam();
    LeaveEarlierRun(20, At(11, 20, 0, 4));
    StartGame();
    RunSeconds(headless, 5 * 60);

    if (c.background) headless.world().SendApplicationPause(true);
    // Moves the wall clock alone; game time stands still, so the tick remains due after another 15
    // minutes of play.
    headless.clock().Advance(c.jump);
    if (c.background) headless.world().SendApplicationPause(false);
    EXPECT_EQ(UserProfile::GetSpin(), c.spinsAfterJump);

    // Goes to 12:21 in game time, one minute past the tick.
    RunSeconds(headless, 16 * 60);
    EXPECT_EQ(UserProfile::GetSpin(), c.spinsAfterTick);
    EXPECT_TRUE(Generating());
}

// Forward 2h30, the tick falls at 14:50, 3h30 after the stamp, and pays three hours: 20 + 15 = 35.
// Back 5h, the stamp lies ahead of the clock, yet the hour waited in game time is paid: 25. After
// 3h in the background it is 15:05 and three hours are paid on return, which moves the stamp to
// 14:20; the next package follows at 15:20 and makes 40.
INSTANTIATE_TEST_SUITE_P(
    Jumps, CaseControllerClockChangeTest,
    ::testing::Values(ClockChangeCase{"forward 2h30: the tick pays the skipped hours", 2.5 * 3600, false, 20, 35},
                      ClockChangeCase{"back 5h: the tick still pays its hour", -5 * 3600.0, false, 20, 25},
                      ClockChangeCase{"3h in the background: paid on return, then on the hour", 3 * 3600.0, true,
                                      35, 40}),
    LABEL_NAME);

// --- Rewarded videos -----------------------------------------------------------------------

struct RewardSignals {
    // Adds raw pointers to this object, so it must be destroyed, and thereby removed, before the
    // signals are used again. The names are collected in order of arrival, which lets a test check
    // sequence and number at once.
    RewardSignals() {
        Stick::Signals::Get<GoToMapCase>().AddListener(this, &RewardSignals::Map);
        Stick::Signals::Get<SuccessVideoReward>().AddListener(this, &RewardSignals::Success);
    }
    ~RewardSignals() {
        Stick::Signals::Get<GoToMapCase>().RemoveListener(this, &RewardSignals::Map);
        Stick::Signals::Get<SuccessVideoReward>().RemoveListener(this, &RewardSignals::Success);
    }
    RewardSignals(const RewardSignals&) = delete;
    RewardSignals& operator=(const RewardSignals&) = delete;
    void Map() { lines.push_back("GoToMapCase"); }
    void Success() { lines.push_back("SuccessVideoReward"); }
    std::vector<std::string> lines;
};

TEST_F(CaseControllerTest, EveryRewardIsCountedAndTheFirstMarksTheWatcher) {
    LeaveEarlierRun(Config::SLOT_SPINS_LIMIT, At(11, 0, 0, 4));
    // Stored before the start, so the first video is reported at 100 + 20 = 120 seconds of use.
    UserProfile::SaveUsingTime(100);
    StartGame();
    RunSeconds(headless, 20);

    ads.Reward(IronSourceAdManager::MONEY_REWARD_PLACEMENT);
    EXPECT_EQ(recorder.Property("count_video"), "1");
    EXPECT_EQ(recorder.Property("time_video"), "120");
    EXPECT_EQ(recorder.Property("is_fish"), "1");
    EXPECT_EQ(UserProfile::GetMoney(), EARLIER_MONEY + Config::WATCH_VIDEO_REWARD);

    RunSeconds(headless, 20);
    // The count goes on to 2, but the time stays at 120, because it records the first video and
    // not the latest.
    ads.Reward(IronSourceAdManager::SPIN_REWARD_PLACEMENT);
    EXPECT_EQ(recorder.Property("count_video"), "2");
    EXPECT_EQ(recorder.Property("time_video"), "120");
    EXPECT_EQ(recorder.Events("video_fist_watch").size(), 1u);

    EndGame();
    // The ad service belongs to the fixture and outlives the game. A count that stays at 2 shows
    // that the controller has stopped listening.
    ads.Reward(IronSourceAdManager::MONEY_REWARD_PLACEMENT);
    EXPECT_EQ(UserProfile::GetVideoCount(), 2);
}

TEST_F(CaseControllerTest, RewardsForTheMapAndTheSuccessPanelGoOnAsSignals) {
    StartGame();
    RewardSignals signals;

    ads.Reward(IronSourceAdManager::REWARDED_GO_IN_MAP_PLACEMENT);
    ads.Reward(IronSourceAdManager::SUCCESS_REWARD_PLACEMENT);
    // A money reward must send neither signal; the exact match below would show an extra entry.
    ads.Reward(IronSourceAdManager::MONEY_REWARD_PLACEMENT);

    EXPECT_THAT(signals.lines, ElementsAre("GoToMapCase", "SuccessVideoReward"));
}

// --- Pause, disable, quit ------------------------------------------------------------------

TEST_F(CaseControllerTest, PauseTellsTheAdServiceAndSchedulesTheNotifications) {
    struct PauseCase {
        int32_t spins;
        std::vector<std::string> channels;
    };
    const PauseCase cases[] = {
        {Config::SLOT_SPINS_LIMIT, {NotificationConsole::GameChannelId}},
        {30, {NotificationConsole::GameChannelId, NotificationConsole::SlotChannelId}},
    };
    LeaveEarlierRun(Config::SLOT_SPINS_LIMIT, At(11, 0, 0, 4));
    StartGame();
    for (const PauseCase& c : cases) {
        SCOPED_TRACE(c.spins);
        // Set before the pause, because the spins decide what is scheduled: a full bar needs no
        // slot reminder, 30 spins do.
        UserProfile::SetSpin(c.spins);
        headless.world().SendApplicationPause(true);
        EXPECT_TRUE(ads.Paused());
        std::vector<std::string> channels;
        for (const GameNotification& notification : Pending()) channels.push_back(notification.group);
        // The comparison is exact, so a notification still pending from the first round would fail
        // the second.
        EXPECT_EQ(channels, c.channels);

        headless.world().SendApplicationPause(false);
        EXPECT_FALSE(ads.Paused());
    }
}

TEST_F(CaseControllerTest, ResumingSchedulesNothing) {
    StartGame();
    headless.world().SendApplicationPause(false);
    EXPECT_TRUE(Pending().empty());
}

TEST_F(CaseControllerTest, UsageTimeIsSavedWhenDisabledAndCountedOnce) {
    LeaveEarlierRun(Config::SLOT_SPINS_LIMIT, At(11, 0, 0, 4));
    UserProfile::SaveUsingTime(100);
    StartGame();

    RunSeconds(headless, 30);
    scene->SetActive(false);
    EXPECT_EQ(UserProfile::LoadUsingTime(), 130);

    // The scene is inactive for these 50 seconds. Enabling it has to begin a new span, or the
    // total would come to 190 and not 140.
    RunSeconds(headless, 50);  // away: not counted
    scene->SetActive(true);
    RunSeconds(headless, 10);
    scene->SetActive(false);
    EXPECT_EQ(UserProfile::LoadUsingTime(), 140);
}

TEST_F(CaseControllerTest, QuitLogsTheTraceOfPassedCases) {
    // The cases are entered before the start; quitting reads them back from the profile and joins
    // them into one string, 3 before 5.
    UserProfile::CheckInPassedCase(3);
    UserProfile::CheckInPassedCase(5);
    StartGame();

    headless.world().SendApplicationQuit();

    EXPECT_THAT(recorder.Events("trace_event"),
                ElementsAre(Field(&Testing::AnalyticsRecorder::Event::Parameters,
                                  ElementsAre(Analytics::EventParameter{"trace_way", std::string("|:3:5")}))));
}

}  // namespace
}  // namespace Vorlund::Brackwater
