/*
 * Sends the routing signals to a running game and checks through the navigator which window is
 * open, how it was started and what lies over it. One table covers signals that replace the
 * window, a second covers popups that hide the window until they close. The last test mixes such
 * moves at random and compares listener and object counts from before the start with those after
 * the end. Tests that need a board open C0 first, because retries and the map refer back to the
 * last board.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "framework/navigation/Navigator.h"
#include "framework/signals/GameSignals.h"
#include "framework/signals/Signals.h"
#include "framework/types/MapProperty.h"
#include "framework/types/SlotProperty.h"
#include "game/flow/Case.h"
#include "services/ads/IronSourceAdManager.h"
#include "tests/game/flow/GameSceneFixture.h"
#include "tests/support/LogCapture.h"

namespace Vorlund::Brackwater {
namespace {

using Analytics::START_CASE_TYPE;
using Stick::CASE_TYPE;
using Stick::CaseData;
using Stick::Navigator;
using Stick::Signals;

// How the current window was opened: its start type, or none without properties.
std::optional<START_CASE_TYPE> StartOfCurrentWindow() {
    Engine::SceneObject* window = Navigator::CurrentWindow();
    Case* c = window ? window->GetComponent<Case>() : nullptr;
    // Having no window, a window without a Case and a Case without properties all give the same
    // empty answer, so the route test checks the window's name as well.
    if (!c || !c->Properties()) return std::nullopt;
    return c->Properties()->startType;
}

// Callers may change the result before sending it; two rows of the route table overwrite or drop
// its Properties.
std::shared_ptr<CaseData> Request(const std::string& caseId, int32_t item) {
    return std::make_shared<CaseData>(caseId, item, CASE_TYPE::NONE);
}

class CaseControllerRoutingTest : public CaseControllerTest {
protected:
    // A later run on the first board, with both result panels up.
    void StartOnTheFirstBoard() {
        LeaveEarlierRun(Config::SLOT_SPINS_LIMIT, At(11, 0, 0, 4));
        StartGame();
        Signals::Get<FirstCaseSignal>().Dispatch();
        ASSERT_EQ(CurrentWindow(), "C0");
        // Raised by hand once the board is open, so that a route which ought to hide the panels
        // has to do so visibly.
        Panel("FailPanel")->SetActive(true);
        Panel("SuccessPanel")->SetActive(true);
    }
    // Returns a non-owning pointer to the first live root of that name, or null. A destroyed root
    // can still be in the list, so it is skipped explicitly.
    Engine::SceneObject* OpenRoot(const std::string& name) {
        for (const auto& root : headless.world().Roots())
            if (root->name == name && !root->IsDestroyed()) return root.get();
        return nullptr;
    }
    // True as soon as one panel is up. Its negation therefore demands that both are hidden.
    bool PanelsShown() { return Panel("FailPanel")->ActiveSelf() || Panel("SuccessPanel")->ActiveSelf(); }
};

// --- Window switches -----------------------------------------------------------------------

struct RouteCase {
    const char* label;
    std::function<void()> send;
    // Empty when the signal must leave no window open at all.
    std::string window;
    // None for windows that open without properties, such as Home, and for the empty screen.
    std::optional<START_CASE_TYPE> start;
    bool panelsHidden = true;
};

void PrintTo(const RouteCase& c, std::ostream* os) { *os << c.label; }

class CaseControllerRouteTest : public CaseControllerRoutingTest, public ::testing::WithParamInterface<RouteCase> {};

TEST_P(CaseControllerRouteTest, ClosesTheWindowAndOpensTheTarget) {
    const RouteCase& c = GetParam();
    StartOnTheFirstBoard();
    // A Ref and not a raw pointer, because the route may destroy the board, and Get() then gives
    // null where a raw pointer would dangle.
    const Engine::Ref<Engine::SceneObject> board = Navigator::CurrentWindow();

    c.send();

    EXPECT_EQ(CurrentWindow(), c.window);
    EXPECT_EQ(StartOfCurrentWindow(), c.start);
    EXPECT_EQ(!PanelsShown(), c.panelsHidden);
    // Rows that end on C0 pass here whatever happened to the old board; for them the name, the
    // start type and the count of open windows have to do.
    EXPECT_TRUE(board.Get() == nullptr || c.window == "C0");  // the old window went
    // Exactly one open window shows that the old one was closed and not merely covered.
    EXPECT_EQ(Navigator::OpenCount(), c.window.empty() ? 0u : 1u);
}

// On C0, item 1 is retargeted to C1 and item 2 to C6, while item 4 has no retarget and opens its
// own case C0.4. Picks and the jump go through this mapping, but the map's request is taken
// literally.
INSTANTIATE_TEST_SUITE_P(
    Signals, CaseControllerRouteTest,
    ::testing::Values(
        RouteCase{"a pick is retargeted",
                  [] { Signals::Get<SwitchCaseSignal>().Dispatch(Request("C0", 1)); }, "C1",
                  START_CASE_TYPE::NORMAL_FLOW},
        RouteCase{"a pick without retarget opens its own case",
                  [] { Signals::Get<SwitchCaseSignal>().Dispatch(Request("C0", 4)); }, "C0.4",
                  START_CASE_TYPE::NORMAL_FLOW},
        RouteCase{"a pick always starts as normal flow",
                  [] {
                      auto request = Request("C0", 2);
                      // A start type set by the sender must be overwritten: the row expects
                      // NORMAL_FLOW although RESTART was asked for.
                      request->Properties->startType = START_CASE_TYPE::RESTART;
                      Signals::Get<SwitchCaseSignal>().Dispatch(request);
                  },
                  "C6", START_CASE_TYPE::NORMAL_FLOW},
        RouteCase{"a pick whose properties were dropped still opens",
                  [] {
                      auto request = Request("C0", 1);
                      // The window still has to report NORMAL_FLOW, so the controller cannot count
                      // on the request bringing properties along.
                      request->Properties = nullptr;
                      Signals::Get<SwitchCaseSignal>().Dispatch(request);
                  },
                  "C1", START_CASE_TYPE::NORMAL_FLOW},
        RouteCase{"a jump is retargeted and carries nothing",
                  [] { Signals::Get<GoToTheCase>().Dispatch("C0.2"); }, "C6", std::nullopt},
        RouteCase{"the map's case opens as it is, as a map start",
                  [] { Signals::Get<GetTheCaseFromMap>().Dispatch("C0.4"); }, "C0.4", START_CASE_TYPE::MAP},
        RouteCase{"home", [] { Signals::Get<HomeSignal>().Dispatch(); }, "Home", std::nullopt},
        RouteCase{"a retry reopens the last board as a restart",
                  [] {
                      // Moves on to C1 first. C1 has no board of its own, so C0 stays the last
                      // board, and coming back to it shows that the retry ignores the open window.
                      Signals::Get<SwitchCaseSignal>().Dispatch(Request("C0", 1));
                      Signals::Get<TryAgainSignal>().Dispatch();
                  },
                  "C0", START_CASE_TYPE::RESTART},
        RouteCase{"a retry from the start opens the first chapter",
                  [] { Signals::Get<RetryFromStartSignal>().Dispatch(); }, "C0", std::nullopt},
        RouteCase{"the first case leaves the panels as they are",
                  [] { Signals::Get<FirstCaseSignal>().Dispatch(); }, "C0", std::nullopt, false},
        RouteCase{"a case without a template leaves an empty screen",
                  [] { Signals::Get<GoToTheCase>().Dispatch("C9.9"); }, "", std::nullopt}),
    [](const auto& info) {
        std::string name = info.param.label;
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    });

TEST_F(CaseControllerRoutingTest, ARetryBeforeAnyBoardGoesHome) {
    // The shared helper is not used here because it opens C0, which would give the retry a board
    // to return to.
    LeaveEarlierRun(Config::SLOT_SPINS_LIMIT, At(11, 0, 0, 4));
    StartGame();
    Signals::Get<GetTheCaseFromMap>().Dispatch("C1");  // a case without a board
    ASSERT_EQ(CurrentWindow(), "C1");

    Testing::LogCapture log;  // Home takes no properties; the navigator says so
    Signals::Get<TryAgainSignal>().Dispatch();

    // Without a board the last selection names Home, so the retry opens Home through the same path
    // that otherwise reopens a board.
    EXPECT_EQ(controller->lastSelectionCase, "Home");
    EXPECT_EQ(CurrentWindow(), "Home");
}

// --- Popups over the window ----------------------------------------------------------------

struct PopupCase {
    const char* label;
    std::function<void()> open;
    std::function<void()> close;
    std::string popup;
    // Gets the popup's properties as they are, which may be null, as in the row of the slot for an
    // item.
    std::function<void(const std::shared_ptr<Stick::VorProperty>&)> checkProperties;
};

void PrintTo(const PopupCase& c, std::ostream* os) { *os << c.label; }

class CaseControllerPopupTest : public CaseControllerRoutingTest, public ::testing::WithParamInterface<PopupCase> {};

TEST_P(CaseControllerPopupTest, HidesTheWindowUnderThePopupUntilItCloses) {
    const PopupCase& c = GetParam();
    StartOnTheFirstBoard();
    // A raw pointer is enough here: a popup deactivates the window under it but does not close it,
    // and the checks below compare this very object.
    Engine::SceneObject* window = Navigator::CurrentWindow();

    c.open();

    ASSERT_EQ(Navigator::PopupCount(), 1u);
    EXPECT_FALSE(window->ActiveSelf());
    // A popup does not become the current window; it is counted apart, in PopupCount().
    EXPECT_EQ(Navigator::CurrentWindow(), window);
    Engine::SceneObject* popup = OpenRoot(c.popup);
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->ActiveSelf());
    c.checkProperties(popup->GetComponent<Case>()->Properties());

    c.close();

    EXPECT_EQ(Navigator::PopupCount(), 0u);
    // Closing must also free the popup's key in the navigator, not just take the popup off the
    // count.
    EXPECT_FALSE(Navigator::IsKeyExist(c.popup));
    EXPECT_TRUE(window->ActiveSelf());
}

// Null and properties of another type both fail the cast, and the ASSERT returns before the fields
// are read. ASSERT macros need a function that returns void, as this one does.
void IsMap(const std::shared_ptr<Stick::VorProperty>& properties, bool simple, const std::string& caseIndex) {
    auto map = std::dynamic_pointer_cast<MapProperty>(properties);
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->IsSimpleVersion, simple);
    EXPECT_EQ(map->CaseIndex, caseIndex);
}

// The map row sends "C28.1" yet expects C0, so the map is opened for the last board and not for
// the case in the signal. The two slot rows close with different signals, CloseSlotCase and
// CloseSlotForTutorial, and either one must bring the window back.
INSTANTIATE_TEST_SUITE_P(
    Signals, CaseControllerPopupTest,
    ::testing::Values(
        PopupCase{"map from the last board",
                  [] { Signals::Get<OpenMap>().Dispatch("C28.1"); }, [] { Signals::Get<CloseMap>().Dispatch(); },
                  "Map", [](const auto& p) { IsMap(p, false, "C0"); }},
        PopupCase{"simple map of the intro",
                  [] { Signals::Get<OpenMapForIntro>().Dispatch(); }, [] { Signals::Get<CloseMap>().Dispatch(); },
                  "Map", [](const auto& p) { IsMap(p, true, "C0"); }},
        PopupCase{"slot for an item",
                  [] { Signals::Get<OpenSlotCase>().Dispatch("C0_2"); },
                  [] { Signals::Get<CloseSlotCase>().Dispatch(); }, "Slot",
                  [](const auto& p) { EXPECT_EQ(p, nullptr); }},
        PopupCase{"slot with chests",
                  [] {
                      auto slot = std::make_shared<SlotProperty>();
                      slot->SourceCaseId = "C0";
                      // The chest builds its key from case and item, so "C0" and 3 must read
                      // "C0_3" when the popup's properties are checked.
                      slot->ChestList.emplace_back("C0", 3);
                      Signals::Get<OpenSlotCaseWithProperty>().Dispatch(slot);
                  },
                  [] { Signals::Get<CloseSlotForTutorial>().Dispatch(); }, "Slot",
                  [](const auto& p) {
                      auto slot = std::dynamic_pointer_cast<SlotProperty>(p);
                      ASSERT_NE(slot, nullptr);
                      EXPECT_EQ(slot->SourceCaseId, "C0");
                      ASSERT_EQ(slot->ChestList.size(), 1u);
                      EXPECT_EQ(slot->ChestList[0].ItemKey, "C0_3");
                  }}),
    [](const auto& info) {
        std::string name = info.param.label;
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    });

TEST_F(CaseControllerRoutingTest, LeavingTheSlotChangesNothing) {
    StartOnTheFirstBoard();
    // Sent with no slot open, so the board must stay active and no popup may appear.
    Signals::Get<LeaveSlotSignal>().Dispatch();
    EXPECT_EQ(CurrentWindow(), "C0");
    EXPECT_TRUE(Navigator::CurrentWindow()->ActiveSelf());
    EXPECT_EQ(Navigator::PopupCount(), 0u);
}

// --- Many switches -------------------------------------------------------------------------

template <typename... S>
std::vector<int32_t> ListenerCounts() {
    // Elements of a braced list are evaluated from left to right, so a position in the vector
    // stands for the same signal on every call and two results can be compared directly.
    return {Signals::Get<S>().ListenerCount()...};
}

std::vector<int32_t> EveryListenerCount() {
    // The list is kept by hand: a signal type missing here is not covered by the leak check, so
    // new ones have to be added.
    std::vector<int32_t> counts = ListenerCounts<
        AchievementWindowOpen, ChangeMoneySignal, ChangePinSignal, ChangeSoundSpeed, ChangeVolume,
        ClaimDailyBonusSignal, CloseMap, CloseSlotCase, CloseSlotForTutorial, DailyBonusRewardSignal, FinishRotating,
        FireQuizBackEvent, FireQuizNextEvent, FirstCaseSignal, GetTheCaseFromMap, GoToMapCase, GoToTheCase,
        HideCoinSignal, HideQuizHintSignal, HideSuccessFailSignal, HomeSignal, InitDailyBonusPanelSignal,
        ItemPurchaseSignal, LeaveSlotSignal, LogAdPlace, MoneyFlyingEvent, NewAchievementUnlock, OpenHintWindow,
        OpenMap, OpenMapForIntro, OpenSlotCase, OpenSlotCaseFromSelection, OpenSlotCaseWithProperty,
        PlayBackgroundMusic, PlaySound, PlaySoundAdditional, PlaySoundLoop, Q4CheckSuccess, Q4FailSignal, Q4Start,
        Q4SuccessSignal, Q6TapRight, Q6TapWrong, QFiveStickFire, ResetSoundSpeed, ResetVolume, RetryFromStartSignal,
        ScaleTheHeart, ShowAchievementEvent, ShowCoinSignal, ShowFailSignal, ShowSuccessSignal, SlotMoneyUpdate,
        StartGenerateSpinSignal, StartRotating, StopBackgroundMusic, StopGenerateSpinSignal, StopSound,
        SuccessVideoReward, SwitchCaseSignal, TotalFailIncrement, TotalSuccessIncrement, TryAgainSignal,
        UnblockSlotMachine, UpdateFailCount, UpdateSelectionCase>();
    // The ad manager is a single shared instance with events of its own, so a listener left on
    // them would outlast the game just like one left on a signal.
    Ads::IronSourceAdManager& ads = Ads::IronSourceAdManager::Instance();
    for (int32_t count :
         {ads.OnInterstitialAdClosedEvent.ListenerCount(), ads.OnInterstitialAdShowFailedEvent.ListenerCount(),
          ads.OnRewardedRetry.ListenerCount(), ads.OnRewardedMoney.ListenerCount(),
          ads.OnRewardedGoInMap.ListenerCount(), ads.OnRewardedForSuccess.ListenerCount(),
          ads.OnRewardedForCount.ListenerCount()})
        counts.push_back(count);
    return counts;
}

TEST_F(CaseControllerRoutingTest, TwoHundredRandomSwitchesLeaveNoListenerAndNoObjectBehind) {
    // Taken before the game starts, so it holds whatever the fixture itself has registered. The
    // comparison at the end is valid only against this state.
    const std::vector<int32_t> before = EveryListenerCount();
    ASSERT_EQ(headless.world().ObjectCount(), 0u);
    StartOnTheFirstBoard();

    // The fixed seed makes a failing sequence repeat on the next run with the same standard
    // library.
    std::mt19937 random(20261225);
    const std::vector<std::function<void()>> moves = {
        [&random] {
            Engine::SceneObject* window = Navigator::CurrentWindow();
            const int32_t item = std::uniform_int_distribution<int32_t>(0, 4)(random);
            // Asks for an item from 0 to 4 through the open case. Without a window, or with one
            // that has no Case, it opens the first case, so the walk cannot get stuck on an empty
            // screen.
            if (Case* c = window ? window->GetComponent<Case>() : nullptr) c->NavigateNext(item);
            else Signals::Get<FirstCaseSignal>().Dispatch();
        },
        [] { Signals::Get<HomeSignal>().Dispatch(); },
        [] { Signals::Get<TryAgainSignal>().Dispatch(); },
        [] { Signals::Get<FirstCaseSignal>().Dispatch(); },
        [] { Signals::Get<RetryFromStartSignal>().Dispatch(); },
        [] { Signals::Get<GetTheCaseFromMap>().Dispatch("C6"); },
        [] { Signals::Get<GoToTheCase>().Dispatch("C0.3"); },
        [] { Signals::Get<OpenMap>().Dispatch(""); },
        [] { Signals::Get<CloseMap>().Dispatch(); },
        [] { Signals::Get<OpenSlotCase>().Dispatch("C0_1"); },
        [] { Signals::Get<CloseSlotCase>().Dispatch(); },
        [] { Signals::Get<ShowFailSignal>().Dispatch("C0_pol_" + Config::CASE1_CAPTION + "_1"); },
        [] { Signals::Get<HideSuccessFailSignal>().Dispatch(); },
    };
    for (int i = 0; i < 200; ++i) {
        // Both bounds are inclusive, hence size() - 1. A move may come at any time, for example
        // closing a map that was never opened, and must be harmless then.
        moves[std::uniform_int_distribution<std::size_t>(0, moves.size() - 1)(random)]();
        headless.Frame();
    }
    // The game has to end before the comparison, since until then its scene still owns objects and
    // listeners.
    EndGame();

    // Equality also catches the opposite mistake, a listener removed that the game had not added.
    EXPECT_EQ(EveryListenerCount(), before);
    EXPECT_EQ(headless.world().ObjectCount(), 0u);
    EXPECT_EQ(Navigator::OpenCount(), 0u);
    EXPECT_EQ(Navigator::PopupCount(), 0u);
}

}  // namespace
}  // namespace Vorlund::Brackwater
