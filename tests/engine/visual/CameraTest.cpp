/*
 * Checks how Camera turns screen pixels into world points and back, which camera Main() picks, and
 * how Screen treats a bad size. A conversion case sets a screen size, places and turns a camera,
 * then takes one point there and back. The screen size is process-wide, so tests change it under a
 * ScreenSize, which restores the reference size when it goes out of scope.
 */
#include "engine/visual/Camera.h"

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/visual/Screen.h"
#include "tests/engine/visual/ScreenSize.h"
#include "tests/support/HeadlessWorld.h"

using namespace Vorlund::Engine;
using Vorlund::Engine::VisualTesting::ScreenSize;
using Vorlund::Testing::HeadlessWorld;

namespace {

struct ConversionCase {
    const char* name;
    int screenWidth, screenHeight;
    Vector3 cameraPosition;
    float cameraRotation;
    Vector3 screen;  // z: depth in front of the camera
    Vector3 world;
};

class CameraConversionTest : public ::testing::TestWithParam<ConversionCase> {};

TEST_P(CameraConversionTest, ScreenAndWorldPointsRoundTrip) {
    const ConversionCase& c = GetParam();
    ScreenSize size(c.screenWidth, c.screenHeight);
    HeadlessWorld headless;
    SceneObject* object = headless.world().CreateObject("Camera");
    object->transform.localPosition = c.cameraPosition;
    object->transform.localEulerAngles.z = c.cameraRotation;
    auto* camera = object->AddComponent<Camera>();

    Vector3 world = camera->ScreenToWorldPoint(c.screen);
    EXPECT_NEAR(world.x, c.world.x, 1e-4);
    EXPECT_NEAR(world.y, c.world.y, 1e-4);
    EXPECT_NEAR(world.z, c.world.z, 1e-4);
    // Feeds the computed point back in rather than the expected one. The pixel tolerance is looser
    // because at 100 pixels a unit an error of 1e-4 units is already 1e-2 pixels.
    Vector3 back = camera->WorldToScreenPoint(world);
    EXPECT_NEAR(back.x, c.screen.x, 1e-2);
    EXPECT_NEAR(back.y, c.screen.y, 1e-2);
    EXPECT_NEAR(back.z, c.screen.z, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(
    Camera, CameraConversionTest,
    ::testing::Values(
        ConversionCase{"Centre", 720, 1280, {0, 0, -10}, 0, {360, 640, 10}, {0, 0, 0}},
        ConversionCase{"BottomLeft", 720, 1280, {0, 0, -10}, 0, {0, 0, 10}, {-3.6f, -6.4f, 0}},
        ConversionCase{"TopRight", 720, 1280, {0, 0, -10}, 0, {720, 1280, 10}, {3.6f, 6.4f, 0}},
        ConversionCase{"MovedCamera", 720, 1280, {5, -2, -10}, 0, {720, 0, 10}, {8.6f, -8.4f, 0}},
        ConversionCase{"Depth", 720, 1280, {1, 1, -10}, 0, {360, 640, 4}, {1, 1, -6}},
        // A taller screen shows less width at the same height.
        ConversionCase{"TallScreen", 1080, 2340, {0, 0, -10}, 0, {1080, 2340, 10}, {6.4f * 1080 / 2340, 6.4f, 0}},
        ConversionCase{"TurnedCamera", 720, 1280, {0, 0, -10}, 90, {720, 640, 10}, {0, 3.6f, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CameraTest, MainIsTheFirstActiveEnabledCameraTaggedMain) {
    HeadlessWorld headless;
    World& world = headless.world();
    EXPECT_EQ(Camera::Main(), nullptr);

    world.CreateObject("Untagged")->AddComponent<Camera>();
    SceneObject* hidden = world.CreateObject("Hidden");
    hidden->tag = Camera::MAIN_TAG;
    hidden->AddComponent<Camera>();
    hidden->SetActive(false);
    SceneObject* first = world.CreateObject("First");
    first->tag = Camera::MAIN_TAG;
    auto* firstCamera = first->AddComponent<Camera>();
    SceneObject* window = world.CreateObject("Window");
    SceneObject* nested = window->CreateChild("Nested");
    nested->tag = Camera::MAIN_TAG;
    auto* nestedCamera = nested->AddComponent<Camera>();

    // Untagged has no main tag and Hidden is inactive, so both are passed over although they were
    // created earlier. Once First is disabled, the search has to reach a child object to find
    // Nested.
    EXPECT_EQ(Camera::Main(), firstCamera);
    firstCamera->SetEnabled(false);
    EXPECT_EQ(Camera::Main(), nestedCamera);
}

TEST(ScreenTest, KeepsItsSizeWhenGivenOneThatIsNotPositive) {
    ScreenSize size(1080, 1920);
    // One bad dimension is enough to refuse a size: the width stays 1080 after the first call and
    // the height 1920 after the second.
    Screen::SetSize(0, 1920);
    Screen::SetSize(1080, -1);
    EXPECT_EQ(Screen::Width(), 1080);
    EXPECT_EQ(Screen::Height(), 1920);
}

}  // namespace
