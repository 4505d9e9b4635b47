#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "framework/navigation/Navigator.h"
#include "game/flow/Config.h"
#include "levels/prison/Case16Controller.h"
#include "tests/levels/SceneTable.h"

namespace Vorlund::Brackwater::Testing {
namespace {

// The balloon pick floats away over the hidden roof and lands on its fall after the item's delay.
TEST(FloatingTest, TheBalloonPickFloatsOverTheHiddenRoofThenFalls) {
    SceneDriver scene;
    scene.Open("C16", Case16Controller::VARIANT_SPRING);
    scene.Run(0.5);
    scene.Window()->GetComponent<Case16Controller>()->ShowSelection();  // as the won quiz does
    scene.Run(0.5);                                                      // past the input guard
    scene.Tap("Selection/Items/Item3");
    const double pickedAt = scene.Time() - Engine::World::FIXED_STEP;

    EXPECT_FALSE(scene.Window()->ActiveSelf());
    const Engine::SceneObject* popup = Stick::Navigator::CurrentPopup();
    EXPECT_EQ(popup ? popup->name : "", Config::FLOATING_CASE);

    const auto leaves = [&scene] {
        return !scene.Outcomes().empty() && scene.Outcomes().back().kind.rfind("next", 0) == 0;
    };
    while (!leaves() && scene.Time() < pickedAt + 6) scene.Frame();
    ASSERT_TRUE(leaves()) << scene.Log().Dump();
    EXPECT_EQ(scene.Outcomes().back().kind, "next 3");
    EXPECT_NEAR(scene.Outcomes().back().at - pickedAt, 4.0, 2 * Engine::World::FIXED_STEP);
    EXPECT_EQ(Config::RetargetCase("C16.3"), "C16.3");
}

}  // namespace
}  // namespace Vorlund::Brackwater::Testing
