#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "tests/levels/SceneTable.h"

namespace Vorlund::Brackwater::Testing {
namespace {

// The smoke of the shot comes a second in, far to the right of the hero and carried by him.
TEST(ShootingFlareTest, TheSmokeTrailFollowsTheShot) {
    SceneDriver scene;
    scene.Open("0.2.0.0.3.2");
    Engine::SceneObject& hero = scene.Object("StickMan");
    scene.Run(0.95);
    EXPECT_EQ(hero.Find("FlareSmoke"), nullptr);
    scene.Run(0.1);
    Engine::SceneObject* smoke = hero.Find("FlareSmoke");
    ASSERT_NE(smoke, nullptr) << scene.Log().Dump();
    EXPECT_NEAR(smoke->transform.Position().x, hero.transform.Position().x + 10, 1e-4);
    EXPECT_NEAR(smoke->transform.Position().y, hero.transform.Position().y, 1e-4);
}

}  // namespace
}  // namespace Vorlund::Brackwater::Testing
