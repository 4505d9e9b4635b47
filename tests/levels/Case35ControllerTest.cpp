/*
 * Checks how the hero dies, how he jumps and how the turtle's bullets spread, by stepping the
 * level frame by frame. Tests first wait for the floor, because its timers run from that moment,
 * and then measure from the time returned. The controller tells whether he is dead, the floor
 * whether he is jumping, and the pool's children where the bullets are.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "levels/prison/Case35Controller.h"
#include "levels/prison/MarioFloor.h"
#include "tests/levels/SceneTable.h"

namespace Vorlund::Brackwater::Testing {
namespace {

constexpr double FRAME = Engine::World::FIXED_STEP;

// The platform level played on real physics: bullets touch the hero's collider, he lands on
// the floor's.
class Case35ControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        driver.Open("C35");
        game = driver.Window()->GetComponent<Case35Controller>();
    }
    // Runs until the floor is there (its timers start then) and returns when that was.
    double UntilTheLevel() {
        while (!driver.Shows("Step2/Floor") && driver.Time() < 5) driver.Frame();
        return driver.Time();
    }
    // The timeout is a point on the scene's clock, not a duration. The current time comes back
    // whether he died or the wait ran out, so a caller has to check which it was.
    double UntilDeath(double timeout) {
        while (!game->StickDie() && driver.Time() < timeout) driver.Frame();
        return driver.Time();
    }
    std::vector<Engine::Vector3> Bullets() const {
        std::vector<Engine::Vector3> at;
        for (const auto& bullet : driver.Object("Step2/Pool").Children()) at.push_back(bullet->transform.Position());
        return at;
    }

    SceneDriver driver;
    Case35Controller* game = nullptr;
};

TEST_F(Case35ControllerTest, ABulletTouchingTheHeroKillsHimAndFreezesEveryBulletInFlight) {
    UntilTheLevel();
    const double died = UntilDeath(40);
    ASSERT_TRUE(game->StickDie());
    EXPECT_LT(died, 3.0 + MarioFloor::FORCED_DEATH) << "killed by a bullet, not by the clock";
    const std::vector<Engine::Vector3> frozen = Bullets();
    // Two empty lists would compare equal below, so the freeze is only proved if at least one
    // bullet was in flight.
    ASSERT_FALSE(frozen.empty());

    const SceneOutcome* outcome = driver.RunToOutcome(died + 5);
    ASSERT_NE(outcome, nullptr);
    EXPECT_EQ(outcome->kind, "fail mario");
    EXPECT_NEAR(outcome->at, died + 4.0, FRAME);
    EXPECT_EQ(Bullets(), frozen) << "bullets hang where they were and no new one comes";
    driver.Run(10);
    EXPECT_EQ(driver.Outcomes().size(), 1u) << "later contacts start no second death";
}

TEST_F(Case35ControllerTest, UnhitTheHeroDiesFortySecondsAfterTheFloorAppears) {
    const double floorAt = UntilTheLevel();
    // The turtle aims far over his head.
    driver.Object("Step2/Level/Turtle/Muzzle").transform.localPosition.y += 30;
    // The wait for the floor gives up at 5 s, so forty seconds more is 45 s at the latest, well
    // inside this limit.
    const double died = UntilDeath(60);
    EXPECT_NEAR(died, floorAt + MarioFloor::FORCED_DEATH, FRAME);
    const SceneOutcome* outcome = driver.RunToOutcome(died + 5);
    ASSERT_NE(outcome, nullptr);
    EXPECT_EQ(outcome->kind, "fail mario");
    EXPECT_NEAR(outcome->at, died + 4.0, FRAME);
}

TEST_F(Case35ControllerTest, TheScriptedJumpsLiftHimOffTheFloorAndHeLandsStanding) {
    const double floorAt = UntilTheLevel();
    driver.Object("Step2/Level/Turtle/Muzzle").transform.localPosition.y += 30;
    auto* floor = driver.Object("Step2/Floor").GetComponent<MarioFloor>();
    Engine::SceneObject& hero = driver.Object("Step2/StickMan");
    // Stops one frame short of 8.9 s after the floor appeared, while he still stands, to take his
    // resting height. The next two runs look at him about 9.4 s (in the air) and 10.9 s (landed).
    driver.Run(8.9 - (driver.Time() - floorAt) - FRAME);
    const float standing = hero.transform.Position().y;
    EXPECT_FALSE(floor->IsJumping());
    driver.Run(0.5);
    EXPECT_TRUE(floor->IsJumping());
    EXPECT_GT(hero.transform.Position().y, standing + 1.0f);
    driver.Run(1.5);
    EXPECT_FALSE(floor->IsJumping()) << "the landing on the floor's collider ends the jump";
    EXPECT_NEAR(hero.transform.Position().y, standing, 0.05f);
}

TEST_F(Case35ControllerTest, TheWidestFanIsFourteenBulletsSpreadingUpAndDown) {
    UntilTheLevel();
    game->ShotMultiBullet(7);
    const float muzzle = driver.Object("Step2/Level/Turtle/Muzzle").transform.Position().y;
    // One frame more than the 35 of flight expected below. A bullet covers 8 × FRAME in a frame,
    // more than the 0.05 tolerance, so being a single frame out would fail.
    driver.Run(36 * FRAME);
    const std::vector<Engine::Vector3> fan = Bullets();
    ASSERT_EQ(fan.size(), 14u);
    // Both start at the muzzle, so a fan that opened only upwards would leave lowest there and
    // fail the last check.
    float highest = muzzle, lowest = muzzle;
    for (const Engine::Vector3& at : fan) {
        highest = std::max(highest, at.y);
        lowest = std::min(lowest, at.y);
    }
    // 35 frames of 0.08 × 100 units a second.
    EXPECT_NEAR(highest - muzzle, 35 * FRAME * 8, 0.05);
    EXPECT_NEAR(muzzle - lowest, 35 * FRAME * 8, 0.05);
}

}  // namespace
}  // namespace Vorlund::Brackwater::Testing
