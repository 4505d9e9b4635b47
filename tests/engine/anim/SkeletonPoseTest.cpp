/*
 * Checks the world-space pose and the drawable parts that a figure yields from keyframes, its
 * scene transform, stacked tracks and crossfades. The tests set up a figure, run the world where
 * an animation is involved, and read the result through FindBone, Rotation or ForEachPart. Angles
 * are in degrees, counterclockwise from the x axis, and bones that no animation keys stay at rest.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/engine/anim/SkeletonFixture.h"

using namespace Vorlund::Engine;
using Vorlund::Testing::SkeletonFixture;

namespace {

class SkeletonPoseTest : public SkeletonFixture {};

// The fixture rig: "upper" (length 1) at the root, "lower" at its tip, "head" at (0, 2).
TEST_F(SkeletonPoseTest, BonesFollowTheKeyframes) {
    struct Case {
        const char* animation;
        double at;
        Vector2 lowerPosition;
        float lowerRotation;
    };
    // The sine and cosine of 45 degrees: where the tip of a bone of length 1 lies once it has
    // turned half-way to 90.
    const float h = 0.70710678f;
    // "raise" turns the upper bone and so carries "lower" along, whereas "bend" leaves the upper
    // bone alone and "lower" stays at (1, 0). In "slide" the tip lands at 2 + 1 * 1.5 = 3.5.
    for (Case c : {Case{"raise", 0.5, {h, h}, 45}, Case{"raise", 1.5, {0, 1}, 90},  // a once animation holds its end
                   Case{"bend", 0.25, {1, 0}, 45}, Case{"bend", 0.75, {1, 0}, 90},  // stepped from 0.5 s on
                   Case{"slide", 1.0, {3.5f, 0}, 0}}) {                          // root moved by 2, upper scaled by 1.5
        SCOPED_TRACE(testing::Message() << c.animation << " at " << c.at);
        // A new figure for each case starts from the rest pose, with no earlier entry to fade
        // from.
        SkeletonAnimation* figure = Figure();
        figure->State().SetAnimation(0, c.animation, false);
        world.RunFor(c.at);
        auto lower = figure->FindBone("lower");
        ASSERT_TRUE(lower);
        EXPECT_NEAR(lower->position.x, c.lowerPosition.x, 1e-3);
        EXPECT_NEAR(lower->position.y, c.lowerPosition.y, 1e-3);
        EXPECT_NEAR(lower->rotation, c.lowerRotation, 0.05);
    }
}

TEST_F(SkeletonPoseTest, WorldPoseFollowsTheSceneObject) {
    struct Case {
        const char* what;
        Vector3 position;
        float rotation;
        Vector3 scale;
        Vector2 lower;
        float lowerRotation;
        float lowerScaleY;
    };
    // At rest "lower" sits at (1, 0). Moving by (3, 1) gives (4, 1), and a quarter turn gives (0,
    // 1). Mirroring x gives (-1, 0) with the bone pointing to 180 degrees; a turn alone cannot
    // express a reflection, so the y scale becomes -1 as well.
    for (Case c : {Case{"moved", {3, 1, 0}, 0, {1, 1, 1}, {4, 1}, 0, 1},
                   Case{"turned", {0, 0, 0}, 90, {1, 1, 1}, {0, 1}, 90, 1},
                   Case{"mirrored", {0, 0, 0}, 0, {-1, 1, 1}, {-1, 0}, 180, -1},
                   Case{"scaled", {0, 0, 0}, 0, {2, 2, 1}, {2, 0}, 0, 2}}) {
        SCOPED_TRACE(c.what);
        SkeletonAnimation* figure = Figure();
        Transform& t = figure->transform();
        t.localPosition = c.position;
        t.localEulerAngles = {0, 0, c.rotation};
        t.localScale = c.scale;
        // No tick runs between writing the transform and this call, so the bone has to reflect the
        // transform as it stands now.
        auto lower = figure->FindBone("lower");
        ASSERT_TRUE(lower);
        EXPECT_NEAR(lower->position.x, c.lower.x, 1e-4);
        EXPECT_NEAR(lower->position.y, c.lower.y, 1e-4);
        // The remainder folds full turns away, so -180 and 180 count as the same angle: their
        // difference of -360 becomes 0.
        EXPECT_NEAR(std::remainder(lower->rotation - c.lowerRotation, 360.0f), 0, 0.01);
        EXPECT_NEAR(lower->scale.y, c.lowerScaleY, 1e-4);
    }
    // A loaded rig also answers an unknown bone name with an empty result.
    EXPECT_FALSE(Figure()->FindBone("tail"));
}

TEST_F(SkeletonPoseTest, PartsComeInDrawOrderWithWorldGeometryAndTint) {
    SkeletonAnimation* figure = Figure();
    figure->transform().localScale = {2, 2, 1};
    figure->SetColor({1, 1, 1, 0.5f});
    std::vector<std::string> names;
    std::vector<DrawPart> parts;
    std::vector<std::vector<Vector2>> points;
    figure->ForEachPart([&](const DrawPart& p) {
        names.push_back(p.part->name);
        parts.push_back(p);
        // Copied inside the callback, so the checks below do not rely on p.points staying valid
        // after it returns.
        points.emplace_back(p.points.begin(), p.points.end());
    });
    // Fixes the order that the indices below rely on: 1 is the lower line and 2 the upper one, so
    // draw order is not bone order. ASSERT also stops the test before a missing part could be
    // indexed.
    ASSERT_EQ(names, (std::vector<std::string>{"box", "lowerLine", "upperLine", "headCircle"}));
    // The object's scale of 2 applies to points, line widths and radii alike. The head bone at (0,
    // 2) comes out at y = 4, for example.
    EXPECT_EQ(points[0], (std::vector<Vector2>{{-2, -2}, {2, -2}, {2, 0}, {-2, 0}}));
    EXPECT_EQ(points[2], (std::vector<Vector2>{{0, 0}, {2, 0}}));
    EXPECT_EQ(points[1], (std::vector<Vector2>{{2, 0}, {4, 0}}));
    EXPECT_EQ(points[3], (std::vector<Vector2>{{0.5f, 4}}));
    EXPECT_FLOAT_EQ(parts[2].width, 0.2f);
    EXPECT_FLOAT_EQ(parts[3].radius, 0.5f);
    // The figure's colour multiplies the part's own: white keeps the red, and alpha 0.5 makes it
    // half transparent.
    EXPECT_EQ(parts[2].color, (Color{1, 0, 0, 0.5f}));
    EXPECT_EQ(parts[1].color, (Color{0, 0, 0, 0.5f}));  // parts are black unless coloured
}

TEST_F(SkeletonPoseTest, HigherTrackPosesOnlyTheBonesItKeys) {
    SkeletonAnimation* figure = Figure();
    figure->State().SetAnimation(0, "raise", false);
    figure->State().SetAnimation(1, "nod", true);
    world.RunFor(0.25);
    // A quarter of the 1 s turn: 90 * 0.25 = 22.5 degrees. Track 1 plays above it and leaves this
    // bone alone because "nod" has no keys for it.
    EXPECT_NEAR(Rotation(figure, "upper"), 22.5f, 0.05);
    EXPECT_NEAR(Rotation(figure, "head"), 15, 0.05);

    // With track 1 gone the head returns to rest, while track 0 plays on undisturbed to 0.5 s and
    // 45 degrees.
    figure->State().ClearTrack(1);
    world.RunFor(0.25);
    EXPECT_NEAR(Rotation(figure, "head"), 0, 1e-4);
    EXPECT_NEAR(Rotation(figure, "upper"), 45, 0.05);
}

TEST_F(SkeletonPoseTest, NextAnimationCrossfadesFromTheLastPose) {
    struct Case {
        const char* what;
        bool empty;
    };
    for (Case c : {Case{"into another animation", false}, Case{"into the empty animation", true}}) {
        SCOPED_TRACE(c.what);
        SkeletonAnimation* figure = Figure();
        figure->State().SetAnimation(0, "raise", false);
        // Runs past the 1 s end, so the fade starts from the held 90 degrees.
        world.RunFor(1.2);
        ASSERT_NEAR(Rotation(figure, "upper"), 90, 1e-3);

        // "slide" keys the upper bone's scale but not its rotation, which returns to rest.
        auto next = c.empty ? figure->State().SetEmptyAnimation(0, 0.5f) : figure->State().SetAnimation(0, "slide", true);
        next->SetMixDuration(0.5f);
        world.RunFor(0.25);
        // 0.25 s into a mix of 0.5 s both poses weigh the same: half-way from 90 to 0 is 45.
        EXPECT_NEAR(Rotation(figure, "upper"), 45, 0.05);
        // Concerns the empty entry only; for "slide" the condition holds whatever its flag says,
        // as does the one at the end.
        EXPECT_FALSE(c.empty && next->IsComplete());
        world.RunFor(0.3);
        EXPECT_NEAR(Rotation(figure, "upper"), 0, 1e-4);
        EXPECT_TRUE(!c.empty || next->IsComplete()) << "an empty entry completes once faded out";
    }
}

}  // namespace
