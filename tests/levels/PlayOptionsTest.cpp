#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/visual/Graphic.h"
#include "game/flow/CaseController.h"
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
};

// C7 reaches its board 10 s into the scene; the scene was seen before, so the button is offered.
Play PlaySeenScene(bool fastForward) {
    SceneDriver driver;
    PlayOptions::MarkSceneSeen("C7");
    driver.Open("C7", 0);
    driver.Frame();
    Engine::SceneObject* button = FastForwardButton(driver);
    EXPECT_TRUE(button && button->ActiveInHierarchy());
    if (fastForward && button) driver.TapAt(button->GetComponent<Engine::Graphic>()->ScreenRect().Center());
    const SceneOutcome* outcome = driver.RunToOutcome(12);
    EXPECT_NE(outcome, nullptr);
    EXPECT_EQ(Engine::World::Current()->TimeScale(), 1) << "normal speed once the board shows";
    driver.Frame();
    EXPECT_FALSE(button && button->ActiveInHierarchy());
    return {outcome ? *outcome : SceneOutcome{}, driver.Analytics().Events()};
}

TEST(FastForwardTest, ASeenSceneReachesItsBoardInAThirdOfTheTimeWithTheSameOutcomeAndEvents) {
    const Play normal = PlaySeenScene(false);
    const Play fast = PlaySeenScene(true);
    EXPECT_EQ(normal.outcome.kind, "board");
    EXPECT_NEAR(normal.outcome.at, 10.0, FRAME + 1e-6);
    EXPECT_EQ(fast.outcome.kind, normal.outcome.kind);
    EXPECT_NEAR(fast.outcome.at, 10.0 / 3, 2 * FRAME);
    EXPECT_EQ(fast.events, normal.events);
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

// C0's board shows 1 s in; its first card leads on.
TEST(InputGuardTest, ATapOnACardSoonAfterTheBoardShowsIsIgnored) {
    struct Row {
        double after;  // seconds after the board showed
        bool guard;
        bool taken;
    };
    for (const Row row : {Row{0.2, true, false}, Row{0.5, true, true}, Row{0.2, false, true}}) {
        SCOPED_TRACE(testing::Message() << row.after << " s, guard " << row.guard);
        SceneDriver driver;
        PlayOptions::SetInputGuard(row.guard);
        driver.Open("C0");
        ASSERT_NE(driver.RunToOutcome(3), nullptr);
        driver.Run(row.after - FRAME);  // the tap's own frame completes the wait
        driver.TapAt(driver.ScreenOf("Selection/Items/Item1"));  // not Tap: that waits the guard out
        EXPECT_EQ(!driver.Shows("Selection"), row.taken);
        driver.Run(1);
        EXPECT_EQ(driver.Outcomes().size(), row.taken ? 2u : 1u);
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

}  // namespace
}  // namespace Vorlund::Brackwater::Testing
