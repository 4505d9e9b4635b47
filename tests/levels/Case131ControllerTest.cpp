#include <gtest/gtest.h>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/SceneObject.h"
#include "levels/prison/Case131Controller.h"
#include "tests/levels/SceneTable.h"

namespace Vorlund::Brackwater::Testing {
namespace {

// The walk's clock stands still while the hero is frozen, so the background halts with him and
// the hurried phase still runs its full 1.5 s before he turns round.
TEST(Case131Controller, ClockStandsStillWhileTheFigureIsFrozen) {
    SceneDriver driver;
    driver.Open("C13.0");
    Engine::SceneObject& background = driver.Object("Background");
    Engine::SceneObject& hero = driver.Object("StickMan");
    auto* figure = hero.GetComponent<Engine::SkeletonAnimation>();
    const float startX = background.transform.localPosition.x;

    double frozenFrom = -1, frozenUntil = -1, turnedAt = -1;
    float movedWhileFrozen = 0, travelled = 0;
    while (driver.Time() < 9 && turnedAt < 0) {
        float before = background.transform.localPosition.x;
        driver.Frame();
        bool frozen = figure->State().TimeScale() == 0;
        if (frozen && frozenFrom < 0) frozenFrom = driver.Time();
        if (frozen) movedWhileFrozen += std::abs(background.transform.localPosition.x - before);
        if (!frozen && frozenFrom >= 0 && frozenUntil < 0) frozenUntil = driver.Time();
        if (hero.transform.localScale.x < 0) {
            turnedAt = driver.Time();
            travelled = startX - background.transform.localPosition.x;
        }
    }
    const double frame = Engine::World::FIXED_STEP + 1e-6;
    EXPECT_NEAR(frozenFrom, Case131Controller::FREEZE_AT, frame);
    EXPECT_NEAR(frozenUntil - frozenFrom, Case131Controller::FREEZE_TIME, frame);
    EXPECT_FLOAT_EQ(movedWhileFrozen, 0);
    EXPECT_NEAR(turnedAt - frozenUntil, 1.5, 2 * frame) << "the hurried phase";
    // 5 s sneaking at 5 and 1.5 s hurrying at 15, give or take a frame of each.
    EXPECT_NEAR(travelled, 5 * 5 + 15 * 1.5, 15 * frame);
}

}  // namespace
}  // namespace Vorlund::Brackwater::Testing
