#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/visual/SpriteRenderer.h"
#include "game/flow/Config.h"
#include "tests/levels/SceneTable.h"

namespace Vorlund::Brackwater::Testing {
namespace {

float TopOf(Engine::SceneObject& shaft) { return shaft.GetComponent<Engine::SpriteRenderer>()->Bounds().max.y; }
float BottomOf(Engine::SceneObject& shaft) { return shaft.GetComponent<Engine::SpriteRenderer>()->Bounds().min.y; }

// The two shaft pictures take turns all the way down and back up: the view is never left
// without a wall, and the balloon only carries him up once it has reached full size. On a tall
// phone the window is scaled down, and so are the pictures.
class Case8ControllerTest : public ::testing::TestWithParam<float> {
protected:
    ~Case8ControllerTest() override { Config::LOCAL_SCALE = 1; }
};

TEST_P(Case8ControllerTest, TheShaftKeepsTheViewCoveredWhileHeFallsAndRises) {
    SceneDriver d;
    Config::LOCAL_SCALE = GetParam();  // after the game scene took its own from the screen
    d.Open("C8");
    Engine::SceneObject& one = d.Object("Background1");
    Engine::SceneObject& two = d.Object("Background2");
    Engine::SceneObject& balloon = d.Object("StickMan/Balloon");
    const float view = 6.4f;  // half the camera's height
    const float startScale = balloon.transform.localScale.x;

    float lastY = one.transform.Position().y;
    int framesDown = 0, framesUp = 0;
    float fullScale = 0;
    d.Frame();
    ASSERT_FLOAT_EQ(d.Window()->transform.localScale.y, GetParam());
    while (d.Time() < 12) {
        fullScale = balloon.transform.localScale.x;
        d.Frame();
        if (!d.Outcomes().empty()) break;  // the window is gone with the frame that went on
        const float top = std::max(TopOf(one), TopOf(two));
        const float bottom = std::min(BottomOf(one), BottomOf(two));
        const float gap = std::max(BottomOf(one), BottomOf(two)) - std::min(TopOf(one), TopOf(two));
        ASSERT_GE(top, view) << "at " << d.Time();
        ASSERT_LE(bottom, -view) << "at " << d.Time();
        ASSERT_LE(gap, 0.01f) << "the pictures meet, at " << d.Time();
        const float y = one.transform.Position().y;
        const float step = y - lastY;  // a turn round to the other end jumps by two pictures
        if (step > 0 && step < view) ++framesDown;  // the shaft scrolls up while he falls
        if (step < 0 && step > -view) {
            ++framesUp;
            EXPECT_GE(balloon.transform.localScale.x, 3.0f) << "rising before the balloon is full, at " << d.Time();
        }
        lastY = y;
    }
    EXPECT_GE(fullScale, 3.0f);
    EXPECT_GT(fullScale, startScale);
    EXPECT_GT(framesDown, 6 * 60) << "about seven seconds of falling";
    EXPECT_GT(framesUp, 60) << "about two seconds of rising";
    ASSERT_EQ(d.Outcomes().size(), 1u);
    EXPECT_EQ(d.Outcomes()[0].kind, "next 1");
}

INSTANTIATE_TEST_SUITE_P(Screens, Case8ControllerTest, ::testing::Values(1.0f, 0.82f));

}  // namespace
}  // namespace Vorlund::Brackwater::Testing
