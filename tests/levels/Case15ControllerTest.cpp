#include <gtest/gtest.h>

#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/TrackEntry.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "levels/prison/Case15Controller.h"
#include "tests/levels/SceneTable.h"

namespace Vorlund::Brackwater::Testing {
namespace {

constexpr double RISE_END = 10;  // 2 s of meditation, 8 s of rising
constexpr double FAIL_UNTOUCHED = 13.57;

class Case15ControllerTest : public ::testing::Test {
protected:
    Case15ControllerTest() { scene.Open("C15"); }
    Case15Controller& Script() { return *scene.Window()->GetComponent<Case15Controller>(); }
    float Height() { return scene.Object("Float/StickMan").transform.localPosition.y; }
    void Focus() { scene.Tap("Ui/Focus"); }

    SceneDriver scene;
};

// Between the end of the rise and the fall the speed is 0 and only taps change it.
TEST_F(Case15ControllerTest, TapsFromStandstillRaiseTheSpeedBelowItsMaximumOnly) {
    scene.Run(RISE_END + 0.2);
    ASSERT_FLOAT_EQ(Script().Speed(), 0);
    std::vector<float> speeds;
    for (int i = 0; i < 5; ++i) {
        Focus();
        speeds.push_back(Script().Speed());
    }
    const std::vector<float> expected{0.01f, 0.02f, 0.03f, 0.04f, 0.04f};
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(speeds[i], expected[i], 1e-5) << "tap " << i + 1;
}

TEST_F(Case15ControllerTest, ATapDuringTheRiseChangesNothing) {
    scene.Run(5);
    Focus();
    EXPECT_FLOAT_EQ(Script().Speed(), Case15Controller::MAX_SPEED);
    scene.Run(RISE_END - 5);
    EXPECT_FLOAT_EQ(Script().Speed(), 0) << "the rise ended as it would have";
}

// A tap every 0.2 s gives back less than the fall takes in that time.
TEST_F(Case15ControllerTest, TappingSlowlyDelaysTheFallButCannotStopIt) {
    scene.Run(RISE_END + 1);
    while (scene.Outcomes().empty() && scene.Time() < 60) {
        Focus();
        scene.Run(0.2);
    }
    ASSERT_FALSE(scene.Outcomes().empty());
    EXPECT_EQ(scene.Outcomes()[0].kind, "fail med");
    EXPECT_GT(scene.Outcomes()[0].at, FAIL_UNTOUCHED + 0.5);
}

// Once he is down to FALL_POSITION he panics and nothing holds him any more.
TEST_F(Case15ControllerTest, BelowTheFallPositionHePanicsAndTapsDoNothing) {
    scene.Run(RISE_END + 1);
    while (Height() > Case15Controller::FALL_POSITION) scene.Frame();
    auto* figure = scene.Object("Float/StickMan").GetComponent<Engine::SkeletonAnimation>();
    EXPECT_EQ(figure->State().GetCurrent(0)->Name(), Case15Controller::STATE3);
    const float before = Script().Speed();
    Focus();
    EXPECT_NEAR(Script().Speed(), before - 0.002f, 1e-6) << "only the fall changed the speed";
    const SceneOutcome* outcome = scene.RunToOutcome(20);
    ASSERT_NE(outcome, nullptr);
    EXPECT_NEAR(outcome->at, FAIL_UNTOUCHED, Engine::World::FIXED_STEP + 1e-6);
    EXPECT_FLOAT_EQ(figure->State().TimeScale(), 0) << "frozen where he landed";
}

}  // namespace
}  // namespace Vorlund::Brackwater::Testing
