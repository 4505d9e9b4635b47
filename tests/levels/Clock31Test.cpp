/*
 * Drives the clock by taps and by waiting, and checks its angle, the tap hint and the move to the
 * board. SetUp steps the case until the clock shows, so each test counts its time from about that
 * moment.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "game/flow/Case.h"
#include "levels/common/TapHint.h"
#include "levels/island/Clock31.h"
#include "tests/levels/SceneTable.h"

namespace Vorlund::Brackwater::Testing {
namespace {

constexpr double FRAME = Engine::World::FIXED_STEP;

// The great clock after the hand-holding: taps turn its hands on.
class Clock31Test : public ::testing::Test {
protected:
    void SetUp() override {
        driver.Open("C31");
        while (!driver.Shows("Clock") && driver.Time() < 10) driver.Frame();
        clock = driver.Object("Clock").GetComponent<Clock31>();
    }
    bool BoardShows() const { return driver.Shows(std::string(Case::SELECTION_CHILD)); }

    SceneDriver driver;
    Clock31* clock = nullptr;
};

TEST_F(Clock31Test, ThirtySixQuickTapsCloseTheCircleAndTheBoardComesASecondAndAHalfLater) {
    ASSERT_TRUE(driver.Shows("Clock"));
    for (int tap = 0; tap < 35; ++tap) driver.Tap("Clock");
    // 35 taps of 10 plus one tick of 0.5 make 350.5, so the next tap passes 360. The taps have to
    // fit within the first second, or another tick would be added.
    EXPECT_FLOAT_EQ(clock->RotateAngle(), 350.5f);  // with the first tick
    EXPECT_TRUE(driver.Shows("Clock"));
    driver.Tap("Clock");
    const double closed = driver.Time();
    EXPECT_FALSE(driver.Shows("Clock")) << "the clock goes, and its ticking with it";
    EXPECT_TRUE(driver.Shows("StickManBeforeSelection"));

    const SceneOutcome* outcome = driver.RunToOutcome(20);
    ASSERT_NE(outcome, nullptr);
    EXPECT_EQ(outcome->kind, "board");
    EXPECT_NEAR(outcome->at, closed + 1.5, 2 * FRAME);
}

TEST_F(Clock31Test, AnUntappedClockTicksAndPointsTheHandOnceAfterFiveSeconds) {
    auto* hint = driver.Window()->GetComponent<TapHint>();
    // The two runs stop a frame before and a frame after five seconds, which pins the hint to that
    // moment.
    driver.Run(5.0 - FRAME);
    EXPECT_EQ(hint->PulseCount(), 0);
    driver.Run(2 * FRAME);
    EXPECT_EQ(hint->PulseCount(), 1);
    driver.Run(10);
    EXPECT_EQ(hint->PulseCount(), 1);
    // Just over 15 s have passed: 1 + 15 ticks of 0.5 give 8, nowhere near a full circle, so no
    // board.
    EXPECT_NEAR(clock->RotateAngle(), 0.5f * 16, 0.01f);  // a tick at the start and each second
    EXPECT_FALSE(BoardShows());
}

TEST_F(Clock31Test, ATappedClockShowsNoHint) {
    driver.Tap("Clock");
    driver.Run(6);
    EXPECT_EQ(driver.Window()->GetComponent<TapHint>()->PulseCount(), 0);
}

}  // namespace
}  // namespace Vorlund::Brackwater::Testing
