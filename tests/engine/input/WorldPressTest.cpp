/*
 * Sends taps and drags at box colliders in the world and checks which one receives them. The tap
 * goes to the collider with the highest sorting order, then to the nearest to the camera, then to
 * the older, and interface graphics come before them all. A pressed collider keeps the pointer
 * until the release, with world positions taken through the camera wherever it stands.
 */
#include <gtest/gtest.h>

#include <optional>

#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/visual/SpriteRenderer.h"
#include "tests/engine/input/InputTestScene.h"

using namespace Vorlund::Engine;
using namespace Vorlund::Engine::InputTesting;

namespace {

// A 2 x 2 box collider at a world point, with a sprite when it has a sorting order.
PointerProbe* AddTarget(InputScene& scene, const char* name, Vector3 position, std::optional<int> sortingOrder) {
    SceneObject* object = scene.world.CreateObject(name);
    object->transform.localPosition = position;
    object->AddComponent<BoxCollider2D>()->SetSize({2, 2});
    // Without a value no sprite is added, which lets a case test a collider that has no sorting
    // order of its own.
    if (sortingOrder) object->AddComponent<SpriteRenderer>()->sortingOrder = *sortingOrder;
    return object->AddComponent<PointerProbe>();
}

// Sorting order and depth for two overlapping colliders, and which of them should take the tap.
struct OverlapCase {
    const char* name;
    std::optional<int> olderOrder;
    float olderZ;
    std::optional<int> newerOrder;
    float newerZ;
    bool newerOnTop;
};

class OverlappingCollidersTest : public ::testing::TestWithParam<OverlapCase> {};

TEST_P(OverlappingCollidersTest, ATapReachesOnlyTheTopmost) {
    const OverlapCase& c = GetParam();
    InputScene scene;
    PointerProbe* older = AddTarget(scene, "Older", {0, 0, c.olderZ}, c.olderOrder);
    // Spans -0.5 to 1.5 on both axes against -1 to 1 for the older one, so they share a corner
    // region.
    PointerProbe* newer = AddTarget(scene, "Newer", {0.5f, 0.5f, c.newerZ}, c.newerOrder);

    Input::Tap(InputScene::OnScreen({40, 40}));  // (0.4, 0.4) in the world: inside both
    scene.Frame();

    const std::vector<std::string> tapped{"down", "up"};
    // The loser's list must be empty: a tap is not shared between overlapping colliders.
    EXPECT_EQ(newer->calls, c.newerOnTop ? tapped : std::vector<std::string>{});
    EXPECT_EQ(older->calls, c.newerOnTop ? std::vector<std::string>{} : tapped);
}

// The camera is at z = -10, so z = -1 is nearer than 0. In the first case the nearer box still
// loses, 1 against 3; in the third a missing sprite counts as 0 and beats -1.
INSTANTIATE_TEST_SUITE_P(
    Colliders, OverlappingCollidersTest,
    ::testing::Values(OverlapCase{"HigherSortingOrderBeatsNearer", 3, 0, 1, -1, false},
                      OverlapCase{"SameOrderNearerTheCamera", 1, 0, 1, -1, true},
                      OverlapCase{"NoSpriteIsOrderZero", std::nullopt, 0, -1, 0, false},
                      OverlapCase{"FullTieKeepsTheOlder", 2, 0, 2, 0, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WorldPressTest, InterfaceElementsHideTheCollidersUnderThem) {
    InputScene scene;
    // Even a sorting order of 10 does not lift a world object above the interface.
    PointerProbe* door = AddTarget(scene, "Door", {0, 0, 0}, 10);
    Image* panel = scene.AddImage("Panel", {0, 0}, {100, 100});
    auto* panelProbe = panel->Owner().AddComponent<PointerProbe>();

    Input::Tap(InputScene::OnScreen({0, 0}));
    scene.Frame();
    EXPECT_EQ(panelProbe->calls.size(), 2u);
    EXPECT_TRUE(door->calls.empty());

    // The panel stays where it is, but the same tap now passes through it to the door.
    panel->raycastTarget = false;
    Input::Tap(InputScene::OnScreen({0, 0}));
    scene.Frame();
    EXPECT_EQ(door->calls.size(), 2u);
}

TEST(WorldPressTest, APressedColliderFollowsThePointerOffItThroughTheMovedCamera) {
    InputScene scene;
    // The middle of the screen now looks at x = 5, so a conversion that ignored the camera's
    // position would give 0.
    scene.camera->Owner().transform.localPosition = {5, 0, -10};
    PointerProbe* tool = AddTarget(scene, "Tool", {5, 0, 0}, std::nullopt);

    Input::PushPointerDown(InputScene::OnScreen({0, 0}));
    scene.Frame();
    ExpectNear(tool->last.worldPosition, {5, 0, 0});
    // 300 pixels are 3 world units, so the pointer is at 5 + 3 = 8, beyond the box's edge at 6,
    // and the tool still gets the drag.
    Input::PushPointerMove(InputScene::OnScreen({300, 0}));
    scene.Frame();
    ExpectNear(tool->last.worldPosition, {8, 0, 0});
    Input::PushPointerUp(InputScene::OnScreen({300, 0}));
    scene.Frame();
    EXPECT_EQ(tool->calls, (std::vector<std::string>{"down", "drag", "up"}));
}

}  // namespace
