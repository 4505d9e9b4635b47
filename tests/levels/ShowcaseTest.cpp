/*
 * Opens the showcase window in a headless world, lets it play for three seconds, then taps its
 * button once. Physics, walking, animation and particles are read after the first stretch, the
 * button's effect after the tap, and the log at the very end.
 */
#include <gtest/gtest.h>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/input/Input.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/visual/Graphic.h"
#include "framework/navigation/Navigator.h"
#include "levels/showcase/ShowcaseDirector.h"
#include "tests/support/HeadlessWorld.h"
#include "tests/support/LogCapture.h"

using namespace Vorlund;
using namespace Vorlund::Engine;
using Stick::Navigator;

namespace {

// The showcase exercises every scene facility together; it is also what the program opens.
TEST(ShowcaseTest, PlaysItsSceneHeadless) {
    Testing::HeadlessWorld headless;
    Testing::LogCapture log;
    Navigator::OpenWindow("Showcase");
    SceneObject* root = Navigator::CurrentWindow();
    ASSERT_NE(root, nullptr) << log.Dump();
    SceneObject* crate = root->Find("Crate");
    SceneObject* stickMan = root->Find("StickMan");
    // Taken before any frame runs, so the walk is measured from the opening position.
    float startX = stickMan->transform.Position().x;

    headless.Run(3.0);

    // The crate fell and rests on the floor (top at -2.0), turned or not.
    EXPECT_LT(crate->transform.Position().y, -1.3f);
    EXPECT_GT(crate->transform.Position().y, -2.0f);
    EXPECT_GT(stickMan->transform.Position().x, startX + 1.0f);
    EXPECT_EQ(stickMan->GetComponent<SkeletonAnimation>()->State().GetCurrent(0)->Name(), "walk");
    EXPECT_GT(root->Find("Fire")->GetComponent<ParticleSystem>()->ParticleCount(), 10);

    auto* director = root->GetComponent<Brackwater::ShowcaseDirector>();
    // Input takes screen points, so the button is aimed at through its drawn rectangle.
    Bounds2D button = root->Find("Canvas/FireButton")->GetComponent<Graphic>()->ScreenRect();
    Input::Tap(button.Center());
    headless.Frame();
    EXPECT_EQ(director->Taps(), 1);
    EXPECT_EQ(root->Find("Police")->GetComponent<SkeletonAnimation>()->State().GetCurrent(0)->Name(),
              "police/police 10");
    headless.Run(2.0);
    // The capture has run since before the window opened, so a line logged at any moment of the
    // scene fails here.
    EXPECT_TRUE(log.Lines().empty()) << log.Dump();
}

}  // namespace
