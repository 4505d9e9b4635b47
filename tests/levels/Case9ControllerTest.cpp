#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "framework/types/GameEnums.h"
#include "game/profile/PlayOptions.h"
#include "game/profile/UserProfile.h"
#include "tests/levels/SceneTable.h"

namespace Vorlund::Brackwater::Testing {
namespace {

constexpr double BOARD_AT = 7.3;

// Whatever floor he picks, he rides in the shaking car until the board's delayed navigation.
TEST(Case9ControllerTest, ThePickedFloorShakesTheCarUntilItLeaves) {
    SceneDriver d;
    d.Open("C9");
    d.Run(BOARD_AT);
    ASSERT_TRUE(d.Shows("Selection"));
    Engine::SceneObject& car = d.Object("Scene/Step2");
    const float restY = car.transform.localPosition.y;

    d.Tap("Selection/Items/Item2");
    const double pickedAt = d.Time();
    EXPECT_FALSE(d.Shows("Selection"));
    EXPECT_FALSE(d.Shows("Scene/Step2/StickMan2"));
    ASSERT_TRUE(d.Shows("Scene/Step2/StickMan3")) << "the rider moves into the car and shakes with it";

    ASSERT_EQ(d.Outcomes().size(), 1u);  // the board
    std::set<float> heights;
    for (int frame = 0; frame < 60; ++frame) {
        d.Frame();
        const float y = car.transform.localPosition.y;
        EXPECT_LE(std::abs(y - restY), 0.1f + 1e-6f);
        heights.insert(y);
    }
    EXPECT_GT(heights.size(), 30u) << "a new jitter every frame";

    while (d.Outcomes().size() == 1 && d.Time() < pickedAt + 3) d.Frame();
    ASSERT_EQ(d.Outcomes().size(), 2u);
    EXPECT_EQ(d.Outcomes()[1].kind, "next 2");
    EXPECT_NEAR(d.Outcomes()[1].at - pickedAt, 2.0, 2 * Engine::World::FIXED_STEP);
}

// The lucky lift hides behind the third button: once floor 3 was taken on an earlier visit, its
// detail card (a long press) tapped finds it.
TEST(Case9ControllerTest, TheThirdButtonsCardFindsTheLuckyLift) {
    SceneDriver d;
    UserProfile::Purchase("0.2.0.0.1.2", 3);
    d.Open("0.2.0.0.1.2");
    d.Run(BOARD_AT + PlayOptions::INPUT_GUARD_TIME);  // the board takes presses once its guard is over
    const Engine::Vector2 third = d.ScreenOf("Selection/Items/Item3");
    d.Drag(third, third, 30);  // held for half a second: the card, no choice
    ASSERT_TRUE(d.Shows("Selection/Detail"));
    EXPECT_FALSE(UserProfile::IsGotLuckyNumber(LUCKY_NUMBER::LUCKY_LIFT));

    d.Tap("Selection/Detail/Picture");
    EXPECT_TRUE(UserProfile::IsGotLuckyNumber(LUCKY_NUMBER::LUCKY_LIFT));
    EXPECT_TRUE(d.Shows("Selection/Detail/Lucky"));
    EXPECT_TRUE(d.Outcomes().size() == 1 && d.Outcomes()[0].kind == "board") << "still choosing";
}

}  // namespace
}  // namespace Vorlund::Brackwater::Testing
