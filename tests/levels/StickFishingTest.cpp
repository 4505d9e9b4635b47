/*
 * Plays the fishing case C26 by taps on the hero, reading the pull count after each group of taps
 * and then waiting for the fail that the third pull brings.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "game/flow/Case.h"
#include "game/flow/Config.h"
#include "levels/sea/StickFishing.h"
#include "tests/levels/SceneTable.h"

namespace Vorlund::Brackwater::Testing {
namespace {

constexpr double FRAME = Engine::World::FIXED_STEP;

TEST(StickFishingTest, OnlyPullsAtLeastASecondAndAHalfApartCountAndTheThirdHooksTheShark) {
    SceneDriver driver;
    driver.Open("C26");
    const auto* fisher = driver.Object("StickMan").GetComponent<StickFishing>();
    driver.Run(1.0);
    driver.Tap("StickMan");
    driver.Tap("StickMan");
    driver.Tap("StickMan");
    EXPECT_EQ(fisher->PullCount(), 1) << "three quick taps are one pull";
    driver.Run(1.4);
    driver.Tap("StickMan");
    EXPECT_EQ(fisher->PullCount(), 1) << "the line is still locked";
    // This passes 1.5 s since the first pull; the refused tap at 1.4 s must not have started the
    // lock anew.
    driver.Run(0.1);
    driver.Tap("StickMan");
    EXPECT_EQ(fisher->PullCount(), 2);
    driver.Run(1.5);
    driver.Tap("StickMan");
    const double third = driver.Time();
    EXPECT_EQ(fisher->PullCount(), StickFishing::MAX_PULL);

    driver.Run(1.0);
    driver.Tap("StickMan");  // hooked: taps stay locked
    EXPECT_EQ(fisher->PullCount(), StickFishing::MAX_PULL);
    // The 20 s count from the opening, not from here: the third pull falls near 4 s, the fail near
    // 7.5.
    const SceneOutcome* outcome = driver.RunToOutcome(20);
    ASSERT_NE(outcome, nullptr);
    EXPECT_EQ(outcome->kind, "fail fish");
    EXPECT_EQ(outcome->failInfo, Case::FailInfo("C26", "fish", Config::CASE26_CAPTION, 1));
    EXPECT_NEAR(outcome->at, third + 3.5, 2 * FRAME);
}

}  // namespace
}  // namespace Vorlund::Brackwater::Testing
