#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/visual/SpriteRenderer.h"
#include "tests/levels/SceneTable.h"

namespace Vorlund::Brackwater::Testing {
namespace {

// While he falls the two wall tiles take turns: one always covers the middle of the view and
// the other stays stacked right against it, above or below.
TEST(Case17Controller, WallTilesTakeTurnsWithoutAGap) {
    SceneDriver driver;
    driver.Open("C17");
    Engine::SceneObject& step2 = driver.Object("Step2");
    Engine::Transform& one = driver.Object("Step2/Wall1").transform;
    Engine::Transform& two = driver.Object("Step2/Wall2").transform;
    const float h = driver.Object("Step2/Wall1").GetComponent<Engine::SpriteRenderer>()->Bounds().Size().y;

    int recycled = 0, lastLower = 0;
    while (driver.Time() < 8 && !step2.ActiveSelf()) driver.Frame();
    ASSERT_TRUE(step2.ActiveSelf());
    while (step2.ActiveSelf()) {
        driver.Frame();
        float y1 = one.Position().y, y2 = two.Position().y;
        EXPECT_NEAR(std::abs(y1 - y2), h, 1e-3) << "at " << driver.Time();
        EXPECT_LE(std::min(y1, y2), 0) << "the lower tile covers the middle";
        int lower = y1 < y2 ? 1 : 2;
        if (lastLower != 0 && lower != lastLower) ++recycled;
        lastLower = lower;
    }
    // 3 s at 32 units a second: six moves of a 16-unit tile.
    EXPECT_EQ(recycled, 6);
}

}  // namespace
}  // namespace Vorlund::Brackwater::Testing
