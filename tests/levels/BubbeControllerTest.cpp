/*
 * Plays the cases "0.1.0" and "C1.0" from the hero's walk-in to their outcome. Once his lock
 * lifts, a 3 s window runs: a tap on him within it opens the board, and without one the policeman
 * fires and the case fails. A test therefore opens the case, waits for the gun, taps the hero and
 * only then picks a card. Opening the board is itself recorded as an outcome, so whatever a pick
 * leads to is found at index 1.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "game/flow/Case.h"
#include "game/flow/Config.h"
#include "game/profile/PlayOptions.h"
#include "game/profile/UserProfile.h"
#include "levels/common/TapHint.h"
#include "levels/prison/BubbeController.h"
#include "levels/prison/PoliceController.h"
#include "levels/prison/StickController.h"
#include "tests/levels/SceneTable.h"

namespace Vorlund::Brackwater::Testing {
namespace {

// The shot case played through real taps on the hero and the board's cards.
class BubbeControllerTest : public ::testing::Test {
protected:
    // The components are looked up on every call because they belong to the window just opened,
    // and some tests open a second one in a loop.
    void Open(const std::string& caseId = "0.1.0") {
        driver.Open(caseId);
        shot = driver.Window()->GetComponent<BubbeController>();
        hero = driver.Object("StickMan").GetComponent<StickController>();
        police = driver.Object("Background/Police").GetComponent<PoliceController>();
    }
    // Seconds from opening until the gun is up and the hero is the player's.
    double UntilTheGunIsUp() {
        while (hero->Lock && driver.Time() < 10) driver.Frame();
        // If the hero stays locked, the wait gives up and this is about 10 s.
        return driver.Time();
    }
    void Pick(int item) {
        driver.Run(0.5);  // the board's entrance
        driver.Tap("Selection/Items/Item" + std::to_string(item));
    }
    // The first outcome after the `seen` ones so far, within `timeout` seconds.
    const SceneOutcome* Next(std::size_t seen, double timeout) {
        const double until = driver.Time() + timeout;
        while (driver.Outcomes().size() <= seen && driver.Time() < until) driver.Frame();
        // `seen` doubles as the index of the first new outcome: with "board" at 0, Next(1, 10)
        // returns the entry after it. A timeout gives null, so callers assert before reading it.
        return driver.Outcomes().size() > seen ? &driver.Outcomes()[seen] : nullptr;
    }
    bool BoardShows() const { return driver.Shows(std::string(Case::SELECTION_CHILD)); }

    SceneDriver driver;
    BubbeController* shot = nullptr;
    StickController* hero = nullptr;
    PoliceController* police = nullptr;
};

TEST_F(BubbeControllerTest, TooSlowThePolicemanFiresAndTheCaseFailsTwoAndAHalfSecondsLater) {
    Open();
    const double gunUp = UntilTheGunIsUp();
    // Stopping two frames short of 3 s and then running those two pins the shot to the end of the
    // window from both sides.
    driver.Run(3.0 - 2 * Engine::World::FIXED_STEP);
    EXPECT_FALSE(shot->IsPoliceShot());
    driver.Run(2 * Engine::World::FIXED_STEP);
    EXPECT_TRUE(shot->IsPoliceShot());

    const SceneOutcome* outcome = driver.RunToOutcome(20);
    ASSERT_NE(outcome, nullptr);
    EXPECT_EQ(outcome->kind, "fail pol");
    // The window and the delay after the shot add up to 5.5 s from the moment the gun is up.
    EXPECT_NEAR(outcome->at, gunUp + 3.0 + 2.5, 2 * Engine::World::FIXED_STEP);
    EXPECT_EQ(driver.Window()->GetComponent<TapHint>()->PulseCount(), StickController::TAP_PULSES);
    EXPECT_FALSE(BoardShows());
}

TEST_F(BubbeControllerTest, ATapJustInTimeOpensTheBoardAndThePolicemanNeverFires) {
    Open();
    UntilTheGunIsUp();
    // Leaves 0.1 s of the 3 s window.
    driver.Run(2.9);
    driver.Tap("StickMan");
    EXPECT_TRUE(BoardShows());

    driver.Run(30);
    EXPECT_FALSE(shot->IsPoliceShot());
    // The single entry is the board opened by the tap; a shot that still went off would have added
    // a fail within these 30 s.
    EXPECT_TRUE(driver.Outcomes().size() == 1 && driver.Outcomes()[0].kind == "board");
}

TEST_F(BubbeControllerTest, TapsWhileTheHeroIsLockedOrAfterTheShotDoNothing) {
    Open();
    driver.Run(1.0);
    driver.Tap("StickMan");  // still walking in
    EXPECT_FALSE(BoardShows());

    UntilTheGunIsUp();
    driver.Run(3.1);
    ASSERT_TRUE(shot->IsPoliceShot());
    driver.Tap("StickMan");
    EXPECT_FALSE(BoardShows());
}

// Relaxed timing stretches the window to 4.5 s; a tap at 4 s saves the hero only with it on.
TEST_F(BubbeControllerTest, RelaxedTimingLetsATapAtFourSecondsSaveTheHeroAndIsOffByDefault) {
    // Has to come before the loop, which sets the option itself.
    EXPECT_FALSE(PlayOptions::IsRelaxedTimingOn());
    for (const bool relaxed : {false, true}) {
        SCOPED_TRACE(relaxed ? "relaxed" : "default");
        PlayOptions::SetRelaxedTiming(relaxed);
        Open();
        UntilTheGunIsUp();
        // 4 s lies between the two limits, 3 s and 4.5 s, so the same tap comes after the shot by
        // default and before it when relaxed.
        driver.Run(4.0);
        driver.Tap("StickMan");
        EXPECT_EQ(BoardShows(), relaxed);
        EXPECT_EQ(shot->IsPoliceShot(), !relaxed);
    }
}

// The bubble run ends the case itself, long before the card's own navigation would.
TEST_F(BubbeControllerTest, TheBubbleKnocksThePolicemanOutAndTheHeroRunsOnCountingTheDiscoveryOnce) {
    struct Play {
        const char* caseId;
        const char* next;  // the window the story goes on to
    };
    // Both cases share one discovery for this card: the first play raises the count by 1, the
    // second, under another case id, by 0.
    bool first = true;
    for (const Play play : {Play{"0.1.0", "0.1.0.0"}, Play{"C1.0", "C37"}}) {
        SCOPED_TRACE(play.caseId);
        Open(play.caseId);
        UntilTheGunIsUp();
        driver.Tap("StickMan");
        // Read right before the pick, so the difference is the pick's alone.
        const int32_t discovered = UserProfile::GetDiscoverCaseCount();
        Pick(1);
        EXPECT_EQ(UserProfile::GetDiscoverCaseCount(), discovered + (first ? 1 : 0));
        first = false;
        EXPECT_EQ(driver.Window()->GetComponent<Case>()->GetDescription(), 2);
        const SceneOutcome* outcome = Next(1, 10);
        ASSERT_NE(outcome, nullptr);
        EXPECT_EQ(outcome->kind, "next 0");
        EXPECT_EQ(driver.Window()->name, play.next);
    }
}

TEST_F(BubbeControllerTest, TheSmokeGassesThemBothAndFailsWithItsOwnCaption) {
    Open();
    UntilTheGunIsUp();
    driver.Tap("StickMan");
    const int32_t discovered = UserProfile::GetDiscoverCaseCount();
    Pick(2);
    // Pick waits 0.5 s before it taps, so the time is taken after it returns and the 10.8 s count
    // from the card's tap.
    const double picked = driver.Time();
    EXPECT_EQ(UserProfile::GetDiscoverCaseCount(), discovered + 1);
    EXPECT_EQ(driver.Window()->GetComponent<Case>()->GetDescription(), 5);

    const SceneOutcome* outcome = Next(1, 20);
    ASSERT_NE(outcome, nullptr);
    EXPECT_EQ(outcome->kind, "fail smk");
    // The kind alone would not show a wrong caption, so the whole fail info is compared.
    EXPECT_EQ(outcome->failInfo, Case::FailInfo("0.1.0", "smk", Config::CASE5_CAPTION, 1));
    EXPECT_NEAR(outcome->at, picked + 10.8, 2 * Engine::World::FIXED_STEP);
    // Long enough for a late shot or navigation to show up as a third outcome after "board" and
    // "fail smk".
    driver.Run(30);
    EXPECT_EQ(driver.Outcomes().size(), 2u) << "no police shot, and the card does not navigate under the panel";
    EXPECT_TRUE(police->IsDie);
}

}  // namespace
}  // namespace Vorlund::Brackwater::Testing
