/*
 * Checks the world-space box that SpriteRenderer::Bounds() reports for a sprite on a child object.
 * Each case sets the parent's scale and the child's position, scale and rotation, then compares
 * the centre and size of the box. No frame runs in between, so the box has to follow from the
 * transforms as they stand at the call.
 */
#include "engine/visual/SpriteRenderer.h"

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "tests/support/HeadlessWorld.h"

using namespace Vorlund::Engine;
using Vorlund::Testing::HeadlessWorld;

namespace {

struct BoundsCase {
    const char* name;
    Vector3 parentScale;
    Vector3 localPosition;
    Vector3 localScale;
    float rotation;
    Vector2 center;
    Vector2 size;
};

class SpriteBoundsTest : public ::testing::TestWithParam<BoundsCase> {};

// A 2 x 4 sprite under a parent at (10, 0).
TEST_P(SpriteBoundsTest, AreTheWorldBoxOfTheScaledSprite) {
    const BoundsCase& c = GetParam();
    HeadlessWorld headless;
    SceneObject* parent = headless.world().CreateObject("Parent");
    parent->transform.localPosition = {10, 0, 0};
    parent->transform.localScale = c.parentScale;
    SceneObject* object = parent->CreateChild("Sprite");
    object->transform.localPosition = c.localPosition;
    object->transform.localScale = c.localScale;
    object->transform.localEulerAngles.z = c.rotation;
    auto* sprite = object->AddComponent<SpriteRenderer>();
    sprite->size = {2, 4};

    Bounds2D b = sprite->Bounds();
    EXPECT_NEAR(b.Center().x, c.center.x, 1e-4);
    EXPECT_NEAR(b.Center().y, c.center.y, 1e-4);
    EXPECT_NEAR(b.Size().x, c.size.x, 1e-4);
    EXPECT_NEAR(b.Size().y, c.size.y, 1e-4);
}

// ParentScale: the parent's scale stretches the offset as well as the sprite, so the centre is (10
// + 2 * 1, 0 + 3 * 1) = (12, 3) and the size (2 * 2, 4 * 3) = (4, 12). Mirrored: a negative scale
// still gives a positive size. Turned: a quarter turn swaps width and height.
INSTANTIATE_TEST_SUITE_P(
    Sprite, SpriteBoundsTest,
    ::testing::Values(BoundsCase{"Unscaled", {1, 1, 1}, {1, 2, 0}, {1, 1, 1}, 0, {11, 2}, {2, 4}},
                      BoundsCase{"OwnScale", {1, 1, 1}, {0, 0, 0}, {1, 0.5f, 1}, 0, {10, 0}, {2, 2}},
                      BoundsCase{"ParentScale", {2, 3, 1}, {1, 1, 0}, {1, 1, 1}, 0, {12, 3}, {4, 12}},
                      BoundsCase{"Mirrored", {1, 1, 1}, {0, 0, 0}, {-1, 1, 1}, 0, {10, 0}, {2, 4}},
                      BoundsCase{"Turned", {1, 1, 1}, {0, 0, 0}, {1, 1, 1}, 90, {10, 0}, {4, 2}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
