/*
 * Asks the hit test which interface graphic is topmost at a screen point and compares the answer
 * with the expected image. Sorting order between canvases decides first, then scene order, and
 * graphics that are inactive, disabled or not raycast targets are passed over. The last test
 * repeats the question on a larger screen, where the canvas is scaled.
 */
#include "engine/input/InterfaceHitTest.h"

#include <gtest/gtest.h>

#include "engine/visual/Graphic.h"
#include "tests/engine/input/InputTestScene.h"
#include "tests/engine/visual/ScreenSize.h"

using namespace Vorlund::Engine;
using namespace Vorlund::Engine::InputTesting;
using Vorlund::Engine::VisualTesting::ScreenSize;

namespace {

// Turns a miss into "none", so hits and misses compare as plain names.
std::string HitName(InputScene& scene, Vector2 canvasPoint) {
    Graphic* hit = InterfaceHitTest::Topmost(scene.world, InputScene::OnScreen(canvasPoint));
    return hit ? hit->Owner().name : "none";
}

TEST(InterfaceHitTestTest, TheLastDrawnRaycastTargetOnAnActiveObjectIsOnTop) {
    InputScene scene;
    Image* panel = scene.AddImage("Panel", {0, 0}, {400, 400});
    scene.AddImage("Child", {0, 0}, {100, 100}, &panel->Owner());
    scene.AddImage("Sibling", {150, 0}, {200, 200});
    // This image and the next two are the last drawn at the centre, each ruled out for a different
    // reason. If one counted, the first expectation would name it instead of "Child".
    scene.AddImage("Ghost", {0, 0}, {50, 50})->raycastTarget = false;
    scene.AddImage("Hidden", {0, 0}, {50, 50})->Owner().SetActive(false);
    scene.AddImage("Off", {0, 0}, {50, 50})->SetEnabled(false);

    EXPECT_EQ(HitName(scene, {0, 0}), "Child");
    // Left of the child, which ends at x = -50, but still on the panel, which reaches -200.
    EXPECT_EQ(HitName(scene, {-150, 0}), "Panel");
    EXPECT_EQ(HitName(scene, {150, 0}), "Sibling");  // a later sibling covers the panel
    EXPECT_EQ(HitName(scene, {200, 200}), "Panel");   // edges count
    EXPECT_EQ(HitName(scene, {300, 300}), "none");
}

struct CanvasOrderCase {
    const char* name;
    int popupOrder;
    bool popupEnabled;
    const char* expected;
};

class CanvasOrderTest : public ::testing::TestWithParam<CanvasOrderCase> {};

// A popup canvas made after the scene's canvas, over the same spot.
TEST_P(CanvasOrderTest, AHigherSortingOrderWinsAndEqualOnesGoBySceneOrder) {
    InputScene scene;
    scene.AddImage("Panel", {0, 0}, {400, 400});
    auto* popup = scene.world.CreateObject("Popup")->AddComponent<Canvas>();
    popup->sortingOrder = GetParam().popupOrder;
    // Disabling the canvas takes its dialog out of the hit test, even when its order is higher.
    popup->SetEnabled(GetParam().popupEnabled);
    scene.AddImage("Dialog", {0, 0}, {100, 100}, &popup->Owner());

    EXPECT_EQ(HitName(scene, {0, 0}), GetParam().expected);
}

// The popup comes later in the scene, so it wins a tie at 0; only a lower order or a disabled
// canvas leaves the panel on top.
INSTANTIATE_TEST_SUITE_P(Canvas, CanvasOrderTest,
                         ::testing::Values(CanvasOrderCase{"Lower", -1, true, "Panel"},
                                           CanvasOrderCase{"Equal", 0, true, "Dialog"},
                                           CanvasOrderCase{"Higher", 1, true, "Dialog"},
                                           CanvasOrderCase{"HigherButDisabled", 1, false, "Panel"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The reference area fits the screen: on a taller screen it is scaled by the width.
TEST(InterfaceHitTestTest, ReferencePixelsAreScaledToTheScreen) {
    // Set before the scene is made, so the canvas is built for this screen.
    ScreenSize tall(1080, 2340);
    InputScene scene;
    Image* button = scene.AddImage("Button", {100, -200}, {100, 40});
    // The width gives 1080 / 720 = 1.5 and the height 2340 / 1280, about 1.83; the smaller factor
    // keeps the whole area visible.
    EXPECT_FLOAT_EQ(scene.canvas->ScaleFactor(), 1.5f);
    Bounds2D onScreen = button->ScreenRect();
    // The left edge is 100 - 50 = 50 from the centre, so 540 + 75 = 615 on the screen.
    EXPECT_FLOAT_EQ(onScreen.min.x, 540 + 50 * 1.5f);
    // The top edge is -200 + 20 = -180 from the centre, so 1170 - 270 = 900.
    EXPECT_FLOAT_EQ(onScreen.max.y, 1170 - 180 * 1.5f);
    EXPECT_EQ(InterfaceHitTest::Topmost(scene.world, onScreen.Center()), button);
    // The button's centre without the scale, (640, 970), lies above the scaled button and must
    // miss.
    EXPECT_EQ(InterfaceHitTest::Topmost(scene.world, {540 + 100, 1170 - 200}), nullptr);
}

}  // namespace
