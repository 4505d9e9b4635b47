#include <gtest/gtest.h>

#include <string>

#include "engine/core/SceneObject.h"
#include "game/flow/Config.h"
#include "levels/prison/AfterOfficeRoom.h"
#include "levels/prison/InPileController.h"
#include "tests/levels/SceneTable.h"

namespace Vorlund::Brackwater::Testing {
namespace {

// The window is scaled by the world scale, so a motion of speed × scale must be made in world
// units: moving the child's local position by it would shrink it twice on a tall phone.
struct ScaledMotion {
    const char* caseId;
    const char* object;
    double from, to;      // seconds after opening, inside the motion
    float worldPerSecond;  // at scale 1
};

class WorldScaleTest : public ::testing::TestWithParam<float> {
protected:
    ~WorldScaleTest() override { Config::LOCAL_SCALE = 1; }
};

TEST_P(WorldScaleTest, ScaledMotionsCoverSpeedTimesScaleInTheWorld) {
    const ScaledMotion motions[] = {
        {"0.2.0", "StickMan", 1.0, 6.0, InPileController::SPEED},
        {"0.2.0.0", "Background", 0.5, 2.5, AfterOfficeRoom::SPEED},
    };
    const float scale = GetParam();
    for (const ScaledMotion& m : motions) {
        SCOPED_TRACE(std::string(m.caseId) + " " + m.object);
        SceneDriver d;
        Config::LOCAL_SCALE = scale;  // after the game scene took its own from the screen
        d.Open(m.caseId);
        d.Run(m.from);
        const float start = d.Object(m.object).transform.Position().x;
        const double begun = d.Time();
        d.Run(m.to - m.from);
        const float moved = d.Object(m.object).transform.Position().x - start;
        const float expected = m.worldPerSecond * scale * static_cast<float>(d.Time() - begun);
        EXPECT_NEAR(moved, expected, std::abs(m.worldPerSecond) * scale / 60.0f + 1e-3f);
    }
}

INSTANTIATE_TEST_SUITE_P(Phones, WorldScaleTest, ::testing::Values(1.0f, 0.75f));

}  // namespace
}  // namespace Vorlund::Brackwater::Testing
