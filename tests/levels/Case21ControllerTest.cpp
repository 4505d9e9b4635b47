#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "levels/prison/Case21Controller.h"
#include "tests/levels/SceneTable.h"

namespace Vorlund::Brackwater::Testing {
namespace {

constexpr double FRAME = Engine::World::FIXED_STEP;
constexpr double GLIDE_AT = 1.5;

// Any tap on the scene gives him away (the fail 2 s later), except during the camera's glide,
// when a tap is ignored and not used up.
TEST(Case21ControllerTest, ATapGivesHimAwayExceptDuringTheGlide) {
    struct Tap {
        double at;
        double failAt;
        float cameraX;  // where the camera ends up: back on the officer
    };
    const float glided = 0.9f * 10.8f;
    for (const Tap tap : {Tap{1.0, 3.0, 0.0f}, Tap{5.0, 7.0, glided - 10.8f}}) {
        SCOPED_TRACE(tap.at);
        SceneDriver scene;
        scene.Open("C21");
        scene.Run(tap.at - FRAME);
        scene.Tap("Camera/TapPlace");
        const SceneOutcome* outcome = scene.RunToOutcome(20);
        ASSERT_NE(outcome, nullptr);
        EXPECT_EQ(outcome->kind, "fail ofcer");
        EXPECT_NEAR(outcome->at, tap.failAt, FRAME + 1e-6);
        EXPECT_NEAR(scene.Object("Camera").transform.localPosition.x, tap.cameraX, 1e-3);
        EXPECT_FALSE(scene.Shows("Ui/Hint"));
    }
}

TEST(Case21ControllerTest, ATapDuringTheGlideIsIgnoredAndTheNextOneCounts) {
    SceneDriver scene;
    scene.Open("C21");
    scene.Run(GLIDE_AT + 2 * FRAME);
    ASSERT_TRUE(scene.Window()->GetComponent<Case21Controller>()->IsCameraMoving);
    scene.Tap("Camera/TapPlace");
    scene.Run(3);
    EXPECT_TRUE(scene.Outcomes().empty());
    scene.Tap("Camera/TapPlace");
    const SceneOutcome* outcome = scene.RunToOutcome(20);
    ASSERT_NE(outcome, nullptr);
    EXPECT_EQ(outcome->kind, "fail ofcer");
}

}  // namespace
}  // namespace Vorlund::Brackwater::Testing
