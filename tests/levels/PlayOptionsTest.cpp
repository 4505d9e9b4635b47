#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/visual/Graphic.h"
#include "game/choices/FailPanel.h"
#include "game/flow/CaseController.h"
#include "game/flow/FastForward.h"
#include "game/profile/PlayOptions.h"
#include "tests/levels/SceneTable.h"

namespace Vorlund::Brackwater::Testing {
namespace {

constexpr double FRAME = Engine::World::FIXED_STEP;

Engine::SceneObject* FastForwardButton(SceneDriver& driver) {
    return driver.Controller()->gameObject()->Find("FastForward/Button");
}

struct Play {
    SceneOutcome outcome;
    std::vector<Vorlund::Testing::AnalyticsRecorder::Event> events;
    bool boardStaysAfterLift = true;
};

enum class Speed { NORMAL, BUTTON, HOLD };

constexpr Engine::Vector2 FREE_SPOT{360, 640};  // C7's lift hall: no button, no collider

// C7 reaches its board 10 s into the scene; the scene was seen before, so the button is offered.
// The hold is a finger kept on the scene from its second frame until the board shows.
Play PlaySeenScene(Speed speed) {
    SceneDriver driver;
    PlayOptions::MarkSceneSeen("C7");
    driver.Open("C7", 0);
    driver.Frame();
    Engine::SceneObject* button = FastForwardButton(driver);
    EXPECT_TRUE(button && button->ActiveInHierarchy());
    if (speed == Speed::BUTTON && button) driver.TapAt(button->GetComponent<Engine::Graphic>()->ScreenRect().Center());
    if (speed == Speed::HOLD) Engine::Input::PushPointerDown(FREE_SPOT);
    const SceneOutcome* outcome = driver.RunToOutcome(12);
    EXPECT_NE(outcome, nullptr);
    EXPECT_EQ(Engine::World::Current()->TimeScale(), 1) << "normal speed once the board shows";
    driver.Frame();
    EXPECT_FALSE(button && button->ActiveInHierarchy());
    Play play{outcome ? *outcome : SceneOutcome{}, driver.Analytics().Events()};
    if (speed == Speed::HOLD) {
        Engine::Input::PushPointerUp(FREE_SPOT);
        driver.Run(1);
        play.boardStaysAfterLift = driver.Shows("Selection") && driver.Outcomes().size() == 1;
    }
    return play;
}

TEST(FastForwardTest, ASeenSceneReachesItsBoardInAThirdOfTheTimeWithTheSameOutcomeAndEvents) {
    const Play normal = PlaySeenScene(Speed::NORMAL);
    const Play fast = PlaySeenScene(Speed::BUTTON);
    EXPECT_EQ(normal.outcome.kind, "board");
    EXPECT_NEAR(normal.outcome.at, 10.0, FRAME + 1e-6);
    EXPECT_EQ(fast.outcome.kind, normal.outcome.kind);
    EXPECT_NEAR(fast.outcome.at, 10.0 / 3, 2 * FRAME);
    EXPECT_EQ(fast.events, normal.events);
}

// The finger goes down in the scene's second frame and counts as a hold 0.4 s later.
TEST(FastForwardTest, HoldingTheScreenSpeedsASeenSceneUpToTheSameBoardAndLiftingPicksNothing) {
    const Play normal = PlaySeenScene(Speed::NORMAL);
    const Play held = PlaySeenScene(Speed::HOLD);
    const double from = 2 * FRAME + FastForward::HOLD_TIME;
    EXPECT_EQ(held.outcome.kind, normal.outcome.kind);
    EXPECT_NEAR(held.outcome.at, from + (10.0 - from) / 3, 2 * FRAME);
    EXPECT_EQ(held.events, normal.events);
    EXPECT_TRUE(held.boardStaysAfterLift);
}

// A press a scene takes stays the scene's: held on what the scene listens to, or read by its
// script, it never speeds up; nor does a press that slides, nor any on an unseen scene or
// with the switch off.
TEST(FastForwardTest, APressThatIsASceneInputIsNoHold) {
    using Act = std::function<void(SceneDriver&)>;
    using Where = std::function<Engine::Vector2(SceneDriver&)>;
    struct Row {
        const char* what;
        const char* caseId;
        std::optional<int32_t> variant;
        Act press;  // from the scene's second frame
        const char* outcome;
        double at;
        bool seen = true, fastForwardOn = true;
    };
    auto hold = [](Where where, double seconds) -> Act {
        return [where, seconds](SceneDriver& d) {
            const Engine::Vector2 at = where(d);
            Engine::Input::PushPointerDown(at);
            d.Run(seconds);
            Engine::Input::PushPointerUp(at);
            d.Frame();
        };
    };
    const Where freeSpot = [](SceneDriver&) { return FREE_SPOT; };
    // The spring held a second half a second in, then tapped nine times: ten presses, and the
    // hero jumps to the quiz 6 s after the last.
    const Act springPresses = [hold](SceneDriver& d) {
        d.Run(0.5 - 2 * FRAME);
        hold([](SceneDriver& s) { return s.ScreenOf("Step1/Spring"); }, 1.0)(d);
        for (int i = 0; i < 9; ++i) d.Tap("Step1/Spring");
    };
    const Act slide = [](SceneDriver& d) { d.Drag(FREE_SPOT, {FREE_SPOT.x + 200, FREE_SPOT.y}, 60); };
    const Row rows[] = {
        {"a tap-count scene's target held, then tapped", "C16", 1, springPresses, "popup Q6", 7.5 + 9 * FRAME},
        {"a press anywhere that the scene reads", "C25.0", {}, hold(freeSpot, 1.0), "board", 2 * FRAME},
        {"a slide", "C7", 0, slide, "board", 10.0},
        {"an unseen scene", "C7", 0, hold(freeSpot, 5.0), "board", 10.0, false},
        {"fast-forward switched off", "C7", 0, hold(freeSpot, 5.0), "board", 10.0, true, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        SceneDriver driver;
        if (row.seen) PlayOptions::MarkSceneSeen(row.caseId);
        PlayOptions::SetFastForward(row.fastForwardOn);
        driver.Open(row.caseId, row.variant);
        driver.Frame();
        Engine::World* world = Engine::World::Current();
        row.press(driver);
        int fastest = world->TimeScale();
        while (driver.Outcomes().empty() && driver.Time() < row.at + 2) {
            driver.Frame();
            fastest = std::max(fastest, world->TimeScale());
        }
        ASSERT_FALSE(driver.Outcomes().empty());
        EXPECT_EQ(driver.Outcomes().front().kind, row.outcome);
        // A speed-up while the finger was down would bring the outcome early.
        EXPECT_NEAR(driver.Outcomes().front().at, row.at, FRAME + 1e-6);
        EXPECT_EQ(fastest, 1);
    }
}

TEST(FastForwardTest, AnUnseenSceneOffersNoButtonAndIsSeenOnceItsBoardShows) {
    SceneDriver driver;
    driver.Open("C0");
    driver.Frame();
    EXPECT_FALSE(FastForwardButton(driver)->ActiveSelf());
    ASSERT_NE(driver.RunToOutcome(3), nullptr);
    EXPECT_TRUE(PlayOptions::IsSceneSeen("C0"));

    PlayOptions::SetFastForward(false);
    driver.Open("C0");
    driver.Frame();
    EXPECT_FALSE(FastForwardButton(driver)->ActiveSelf()) << "switched off in the settings";
}

// Plays C2 to its board, picks the washing machine (a fail 3 s later) and retries from the fail
// panel: the same board shows again.
void RetryC2(SceneDriver& driver) {
    driver.Open("C2");
    ASSERT_NE(driver.RunToOutcome(3), nullptr);
    driver.Run(0.5);
    driver.Tap("Selection/Items/Item1");
    driver.Run(5);
    ASSERT_TRUE(driver.Controller()->failPanelObj->ActiveInHierarchy());
    driver.Controller()->failPanelObj->GetComponent<FailPanel>()->TryAgainMoney();
    const std::size_t heard = driver.Outcomes().size();
    while (driver.Outcomes().size() == heard && driver.Time() < 20) driver.Frame();
    ASSERT_EQ(driver.Outcomes().back().kind, "board") << "the retry shows the board again";
}

// C0's board shows 1 s in and its first card leads on; C2's first card leads to a fail.
TEST(InputGuardTest, ATapOnACardSoonAfterTheBoardShowsIsIgnored) {
    struct Row {
        double after;  // seconds after the board showed
        bool guard;
        bool retry;  // the board shown again by the fail panel's retry
        bool taken;
    };
    for (const Row row : {Row{0.2, true, false, false}, Row{0.5, true, false, true}, Row{0.2, false, false, true},
                          Row{0.2, true, true, false}, Row{0.5, true, true, true}}) {
        SCOPED_TRACE(testing::Message() << row.after << " s, guard " << row.guard << ", retry " << row.retry);
        SceneDriver driver;
        PlayOptions::SetInputGuard(row.guard);
        if (row.retry)
            RetryC2(driver);
        else
            driver.Open("C0");
        if (HasFatalFailure()) return;
        ASSERT_NE(driver.RunToOutcome(3), nullptr);
        const std::size_t heard = driver.Outcomes().size();
        driver.Run(row.after - FRAME);  // the tap's own frame completes the wait
        driver.TapAt(driver.ScreenOf("Selection/Items/Item1"));  // not Tap: that waits the guard out
        EXPECT_EQ(!driver.Shows("Selection"), row.taken);
        driver.Run(1);
        EXPECT_EQ(driver.Outcomes().size(), heard + (row.taken ? 1 : 0));
    }
}

TEST(InputGuardTest, TheGuardIsOnAndRelaxedTimingOffByDefault) {
    SceneDriver driver;
    EXPECT_TRUE(PlayOptions::IsInputGuardOn());
    EXPECT_TRUE(PlayOptions::IsFastForwardOn());
    EXPECT_FALSE(PlayOptions::IsRelaxedTimingOn());
    EXPECT_EQ(PlayOptions::ReactionTime(3), 3);
    PlayOptions::SetRelaxedTiming(true);
    EXPECT_EQ(PlayOptions::ReactionTime(3), 4.5f);
}

// The clock tells the player the story's timers are relaxed; home has none, so it shows none.
TEST(RelaxedTimingTest, TheClockIconShowsInTheStoryWhileRelaxedTimingIsOn) {
    struct Row {
        const char* window;
        bool relaxed, shown;
    };
    for (const Row row : {Row{"C0", true, true}, Row{"C0", false, false}, Row{"Home", true, false}}) {
        SCOPED_TRACE(testing::Message() << row.window << ", relaxed " << row.relaxed);
        SceneDriver driver;
        PlayOptions::SetRelaxedTiming(row.relaxed);
        driver.Open(row.window);
        driver.Run(0.5);
        EXPECT_EQ(driver.Controller()->gameObject()->Find("FastForward/Clock")->ActiveSelf(), row.shown);
    }
}

}  // namespace
}  // namespace Vorlund::Brackwater::Testing
