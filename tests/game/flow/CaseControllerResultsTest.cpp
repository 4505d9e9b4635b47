/*
 * Dispatches fail, success, coin and slot signals to a started game and checks what comes of them:
 * panel state, bookings in the profile, analytics events and the signals sent in reply. The tests
 * first bring a later run to board C0 with a known balance and an emptied recorder, then dispatch
 * and read the results. Profile, Config and signals are reached statically and outlast a single
 * dispatch, so the loops reset them or compare with a value taken just before.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/visual/Text.h"
#include "framework/navigation/Navigator.h"
#include "framework/signals/GameSignals.h"
#include "framework/signals/Signals.h"
#include "game/choices/FailPanel.h"
#include "game/flow/Case.h"
#include "services/ads/IronSourceAdManager.h"
#include "tests/game/flow/GameSceneFixture.h"
#include "tests/support/LogCapture.h"

namespace Vorlund::Brackwater {
namespace {

using Analytics::EventParameter;
using Event = Testing::AnalyticsRecorder::Event;
using Stick::Signals;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Counts the signals the controller answers with.
struct Replies {
    // The signals keep this object's address, so the destructor has to remove the same pairs that
    // are added here. A copy would remove listeners it had never added, which is why copying is
    // deleted.
    Replies() {
        Signals::Get<StopBackgroundMusic>().AddListener(this, &Replies::MusicStopped);
        Signals::Get<UnblockSlotMachine>().AddListener(this, &Replies::Unblocked);
    }
    ~Replies() {
        Signals::Get<StopBackgroundMusic>().RemoveListener(this, &Replies::MusicStopped);
        Signals::Get<UnblockSlotMachine>().RemoveListener(this, &Replies::Unblocked);
    }
    Replies(const Replies&) = delete;
    Replies& operator=(const Replies&) = delete;
    void MusicStopped() { ++musicStops; }
    void Unblocked() { ++unblocks; }
    int musicStops = 0;
    int unblocks = 0;
};

std::string FailInfo(const std::string& caseId, const std::string& code, const std::string& caption, int reward) {
    return Case::FailInfo(caseId, code, caption, reward);
}

class CaseControllerResultsTest : public CaseControllerTest {
public:
    // Public, like Ads(), because the retry lambdas in the table further down call it from outside
    // the class. The panel and its component must exist, since nothing is checked before the
    // dereference.
    FailPanel& Fails() { return *FailPanelObject()->GetComponent<FailPanel>(); }
    Testing::ScriptedAdService& Ads() { return ads; }

protected:
    void StartOnTheFirstBoard() {
        // The order counts: the balance replaces the one the earlier run left, the first case is
        // requested once the game is running, and the recorder is cleared last so that events of
        // the start stay out of the checks. A failed ASSERT leaves this helper but not the test
        // that called it.
        LeaveEarlierRun(Config::SLOT_SPINS_LIMIT, At(11, 0, 0, 4));
        UserProfile::SetMoney(Config::BEGIN_MONEY, false);
        StartGame();
        Signals::Get<FirstCaseSignal>().Dispatch();
        ASSERT_EQ(CurrentWindow(), "C0");
        recorder.Clear();
    }
    void Fail(const std::string& info) { Signals::Get<ShowFailSignal>().Dispatch(info); }
    Engine::SceneObject* FailPanelObject() { return Panel("FailPanel"); }
    std::string FailText(const char* child) { return Panel("FailPanel")->Find(child)->GetComponent<Engine::Text>()->text; }

    // Being a member, it listens before the test body starts the game and goes before the base
    // fixture is destroyed.
    Replies replies;
};

// --- Fails ---------------------------------------------------------------------------------

TEST_F(CaseControllerResultsTest, AFailFillsAndShowsThePanelAndBooksAUniqueFailOnce) {
    StartOnTheFirstBoard();

    Fail(FailInfo("C28.1", "2", Config::CAPTION_Q3, 3));

    ASSERT_TRUE(FailPanelObject()->ActiveSelf());
    EXPECT_EQ(Fails().FailCase, "C28.1");
    EXPECT_EQ(Fails().rewardMoney, 3);
    EXPECT_EQ(FailText("Caption"), Config::CAPTION_Q3);
    EXPECT_EQ(FailText("Money"), "3X");
    EXPECT_EQ(controller->curFailCaseIndex, "C28.1");
    EXPECT_TRUE(UserProfile::IsFailPassed("C28.1", "2"));
    EXPECT_EQ(UserProfile::GetTotalUniqueFail(), 1);
    EXPECT_EQ(UserProfile::GetUniqueFail("C0"), 1);  // counted for the board the player failed from
    // Showing the panel costs one coin, and the event below carries the balance after that
    // deduction. It names the failed case C28.1, while the unique fail above is counted for board
    // C0.
    EXPECT_EQ(UserProfile::GetMoney(), Config::BEGIN_MONEY - 1);
    EXPECT_THAT(recorder.Events("case_finish"),
                ElementsAre(Event{"case_finish",
                                  {EventParameter{"case_name", std::string("C28.1")}, EventParameter{"is_win", int64_t{0}},
                                   EventParameter{"current_money", int64_t{Config::BEGIN_MONEY - 1}}}}));
    EXPECT_EQ(replies.musicStops, 1);

    // The same case and code again: both unique counters must stay at 1, while the music is
    // stopped a second time.
    Signals::Get<HideSuccessFailSignal>().Dispatch();
    EXPECT_FALSE(FailPanelObject()->ActiveSelf());
    Fail(FailInfo("C28.1", "2", Config::CAPTION_Q3, 3));
    EXPECT_EQ(UserProfile::GetTotalUniqueFail(), 1);
    EXPECT_EQ(UserProfile::GetUniqueFail("C0"), 1);
    EXPECT_EQ(replies.musicStops, 2);
}

TEST_F(CaseControllerResultsTest, AMalformedFailShowsNoPanelButStillStopsTheMusic) {
    StartOnTheFirstBoard();
    // Split at the underscores these give one, one, two and three fields, so all fall short of the
    // four a fail needs: case, code, caption and reward.
    for (const char* info : {"", "C7", "C7_wash", "C7_wash_caption"}) {
        SCOPED_TRACE(info);
        const int stops = replies.musicStops;
        // Created anew for every input, so a warning about an earlier one cannot satisfy the check
        // below.
        Testing::LogCapture log;

        Fail(info);

        EXPECT_FALSE(FailPanelObject()->ActiveSelf());
        EXPECT_EQ(replies.musicStops, stops + 1);
        EXPECT_TRUE(log.Contains(Engine::LogType::Warning, {"fewer than 4"})) << log.Dump();
    }
    EXPECT_EQ(UserProfile::GetTotalUniqueFail(), 0);
    EXPECT_EQ(UserProfile::GetMoney(), Config::BEGIN_MONEY);
    EXPECT_THAT(recorder.Events("case_finish"), IsEmpty());
    EXPECT_FALSE(controller->curFailCaseIndex.has_value());
}

TEST_F(CaseControllerResultsTest, ARewardThatIsNoNumberGivesTheLevelReward) {
    StartOnTheFirstBoard();
    Testing::LogCapture log;

    // Put together by hand because FailInfo() takes the reward as an int and could not carry the
    // word. The four fields are there, so the panel still opens, with the level reward as fallback
    // and a warning that quotes the bad text.
    Fail("C7_wash_" + Config::CASE3_CAPTION + "_three");

    ASSERT_TRUE(FailPanelObject()->ActiveSelf());
    EXPECT_EQ(Fails().rewardMoney, Case::LEVEL_FAIL_REWARD);
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning, {"'three'"})) << log.Dump();
}

TEST_F(CaseControllerResultsTest, TheTwentySecondDistinctFailMakesAPrisonMaster) {
    StartOnTheFirstBoard();
    // Codes f1 to f21 make 21 different fails. The panel is not hidden in between, so a fail has
    // to be booked even while the panel is already up.
    for (int n = 1; n <= 21; ++n) Fail(FailInfo("C0", "f" + std::to_string(n), "", 1));
    Fail(FailInfo("C0", "f21", "", 1));  // again: not distinct
    EXPECT_EQ(UserProfile::GetTotalUniqueFail(), 21);
    EXPECT_FALSE(UserProfile::IsArchivementGot(ARCHIVE_TYPE::PRISON_MASTER));

    // Uniqueness goes by case and code together: f21 is known for C0 but new for C1, which lifts
    // the total from 21 to 22 and reaches the achievement.
    Fail(FailInfo("C1", "f21", "", 1));  // the same code in another case is another fail
    EXPECT_EQ(UserProfile::GetTotalUniqueFail(), 22);
    EXPECT_TRUE(UserProfile::IsArchivementGot(ARCHIVE_TYPE::PRISON_MASTER));
}

struct RetryCase {
    const char* label;
    int32_t reward;
    std::function<void(CaseControllerResultsTest&)> retry;
    int32_t moneyAfter;  // from 5, one taken by the panel
};

void PrintTo(const RetryCase& c, std::ostream* os) { *os << c.label; }

class CaseControllerRetryTest : public CaseControllerResultsTest, public ::testing::WithParamInterface<RetryCase> {};

TEST_P(CaseControllerRetryTest, ARetryReopensTheBoardAsARestart) {
    const RetryCase& c = GetParam();
    StartOnTheFirstBoard();
    // Picking item 1 moves on from C0 to C1. The fail is then raised from C1, so ending on C0
    // proves that the retry goes to the last board and not to the window that was open.
    Signals::Get<SwitchCaseSignal>().Dispatch(std::make_shared<Stick::CaseData>("C0", 1, Stick::CASE_TYPE::NONE));
    Stick::Navigator::CurrentWindow()->GetComponent<Case>()->ShowFailPanel("wash", Config::CASE3_CAPTION, c.reward);

    c.retry(*this);

    EXPECT_EQ(CurrentWindow(), "C0");
    // Fetched again after the retry, because the window that raised the fail has been replaced and
    // a pointer kept from before would be stale.
    Case* board = Stick::Navigator::CurrentWindow()->GetComponent<Case>();
    ASSERT_NE(board->Properties(), nullptr);
    EXPECT_EQ(board->Properties()->startType, Analytics::START_CASE_TYPE::RESTART);
    EXPECT_FALSE(FailPanelObject()->ActiveSelf());
    EXPECT_EQ(UserProfile::GetMoney(), c.moneyAfter);
}

// The sums start from 5 - 1 = 4 once the panel is shown. Paying with a life takes nothing more and
// stays at 4, while a video adds the reward of the fail: 4 + 1 = 5 for a level, 4 + 3 = 7 for an
// action quiz.
INSTANTIATE_TEST_SUITE_P(
    Ways, CaseControllerRetryTest,
    ::testing::Values(RetryCase{"with a life", 1, [](auto& t) { t.Fails().TryAgainMoney(); }, 4},
                      RetryCase{"after the video of a level", 1,
                                [](auto& t) { t.Ads().Reward(Ads::IronSourceAdManager::RETRY_REWARD_PLACEMENT); }, 5},
                      RetryCase{"after the video of an action quiz", 3,
                                [](auto& t) { t.Ads().Reward(Ads::IronSourceAdManager::RETRY_REWARD_PLACEMENT); }, 7}),
    [](const auto& info) {
        // GoogleTest accepts only letters, digits and underscores in these names, so "with a life"
        // becomes "with_a_life".
        std::string name = info.param.label;
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    });

// --- Success -------------------------------------------------------------------------------

TEST_F(CaseControllerResultsTest, ASuccessSavesThePlayingTimeAndLogsIt) {
    StartOnTheFirstBoard();
    UserProfile::SaveUsingTime(100);
    // Restarts the running span by hand, so that time spent in the setup does not count and the
    // total is exactly 100 + 30.
    UserProfile::startTime = LocalDateTime::Now();
    headless.world().RunFor(30, 1.0f);

    Signals::Get<ShowSuccessSignal>().Dispatch("C0");

    EXPECT_EQ(UserProfile::LoadUsingTime(), 130);
    EXPECT_THAT(recorder.Events("success"), ElementsAre(Event{"success", {EventParameter{"time", int64_t{130}}}}));
    // The success has to move the start of the span as well as save. Otherwise disabling the scene
    // would add all 40 seconds to 130 and give 170 instead of 140.
    headless.world().RunFor(10, 1.0f);
    scene->SetActive(false);
    EXPECT_EQ(UserProfile::LoadUsingTime(), 140);  // the time up to the success is not counted twice
}

TEST_F(CaseControllerResultsTest, BothResultPanelsHideOnRequest) {
    StartOnTheFirstBoard();
    // Both panels are raised directly, without a fail or success signal, so nothing is booked and
    // only the hiding is tested.
    Panel("FailPanel")->SetActive(true);
    Panel("SuccessPanel")->SetActive(true);
    Signals::Get<HideSuccessFailSignal>().Dispatch();
    EXPECT_FALSE(Panel("FailPanel")->ActiveSelf());
    EXPECT_FALSE(Panel("SuccessPanel")->ActiveSelf());
}

// --- Coin panel ----------------------------------------------------------------------------

TEST_F(CaseControllerResultsTest, TheCoinPanelShowsUnlessSwitchedOff) {
    StartOnTheFirstBoard();
    for (const bool off : {false, true}) {
        SCOPED_TRACE(off);
        // A static switch that would leak into later tests, so it is put back after the loop.
        Config::IS_COIN_PANEL_OFF = off;
        Signals::Get<ShowCoinSignal>().Dispatch();
        EXPECT_EQ(Panel("CoinPanel")->ActiveSelf(), !off);
        Signals::Get<HideCoinSignal>().Dispatch();
        EXPECT_FALSE(Panel("CoinPanel")->ActiveSelf());
    }
    Config::IS_COIN_PANEL_OFF = false;
}

// --- Slot results --------------------------------------------------------------------------

TEST_F(CaseControllerResultsTest, ASlotResultBooksItsMoneyAndSpinsAndUnblocksTheMachine) {
    // The last two entries of a result are money and spins, whatever stands before them: {1, 1, 1,
    // 5000, 10} books 5000 and 10, and {4000, 0} works without any reels. With fewer than two
    // entries nothing is booked.
    struct SlotCase {
        std::vector<int32_t> result;
        int32_t money, spins;
        bool economyLogged;
    };
    const SlotCase cases[] = {
        {{1, 1, 1, 5000, 10}, 5000, 10, true},
        {{2, 0, 3, 0, 0}, 0, 0, false},
        {{3, 3, 3, 0, 7}, 0, 7, false},
        {{4000, 0}, 4000, 0, true},
        {{}, 0, 0, false},  // no money and spins: nothing to book, the machine still goes on
        {{9}, 0, 0, false},
    };
    StartOnTheFirstBoard();
    for (const SlotCase& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.result));
        recorder.Clear();
        // Runs after the recorder was cleared, so the check on "economy" also relies on this call
        // logging no such event when given false.
        UserProfile::SetMoney(Config::BEGIN_MONEY, false);
        UserProfile::SetSpin(20);
        const int unblocks = replies.unblocks;
        Testing::LogCapture log;

        Signals::Get<FinishRotating>().Dispatch(c.result);

        EXPECT_EQ(UserProfile::GetMoney(), Config::BEGIN_MONEY + c.money);
        EXPECT_EQ(UserProfile::GetSpin(), 20 + c.spins);
        EXPECT_EQ(replies.unblocks, unblocks + 1);
        // The event depends on money alone: {3, 3, 3, 0, 7} books 7 spins and logs nothing.
        EXPECT_EQ(recorder.Events("economy").size(), c.economyLogged ? 1u : 0u);
        // Comparing for equality checks both directions: the warning must come for {} and {9} and
        // must be absent for the longer results.
        EXPECT_EQ(log.Contains(Engine::LogType::Warning, {"nothing booked"}), c.result.size() < 2) << log.Dump();
    }
}

}  // namespace
}  // namespace Vorlund::Brackwater
