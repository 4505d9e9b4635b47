/*
 * Drives an Animator through a headless world and checks the sprite name it writes to the
 * SpriteRenderer on the same object. The fixture gives it a looping state, one that hands over to
 * another and one that just ends. Each test lets simulated time pass, calls Play() where it wants
 * another state, then reads back what is shown.
 */
#include "engine/visual/Animator.h"

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/visual/SpriteRenderer.h"
#include "tests/support/HeadlessWorld.h"
#include "tests/support/LogCapture.h"

using namespace Vorlund::Engine;
using Vorlund::Testing::HeadlessWorld;
using Vorlund::Testing::LogCapture;

namespace {

// A shooter: idles in a loop, fires once and goes back to idling.
class AnimatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        SceneObject* turtle = world.CreateObject("Turtle");
        sprite = turtle->AddComponent<SpriteRenderer>();
        animator = turtle->AddComponent<Animator>();
        animator->states = {
            {"idle", {"idle0", "idle1"}, 10, true, ""},
            {"shot", {"shot0", "shot1", "shot2"}, 10, false, "idle"},
            {"death", {"death0", "death1"}, 10, false, ""},
        };
        animator->defaultState = "idle";
    }

    HeadlessWorld headless;
    // Bound to the world inside headless, so headless must stay declared above it: members are
    // initialised in order of declaration.
    World& world = headless.world();
    SpriteRenderer* sprite = nullptr;
    Animator* animator = nullptr;
};

TEST_F(AnimatorTest, StartsInItsDefaultStateAndLoops) {
    headless.Frame();
    EXPECT_EQ(animator->CurrentState(), "idle");
    EXPECT_EQ(sprite->sprite, "idle0");
    // At ten frames a second, 0.15 s is the middle of frame 1. Another 0.1 s makes 0.25 s, frame
    // 2, which wraps to 0 in a loop of two. Mid-frame times keep the checks clear of the frame
    // edges.
    headless.Run(0.15);
    EXPECT_EQ(sprite->sprite, "idle1");
    headless.Run(0.1);
    EXPECT_EQ(sprite->sprite, "idle0");
    EXPECT_FALSE(animator->IsFinished());
}

TEST_F(AnimatorTest, PlayEntersAStateAtItsFirstFrameEvenWhenItIsPlaying) {
    headless.Run(0.15);
    animator->Play("shot");
    EXPECT_EQ(animator->CurrentState(), "shot");
    EXPECT_EQ(animator->CurrentFrame(), 0);
    EXPECT_EQ(sprite->sprite, "shot0");

    headless.Run(0.25);
    EXPECT_EQ(sprite->sprite, "shot2");
    animator->Play("shot");
    EXPECT_EQ(animator->CurrentFrame(), 0);
    EXPECT_EQ(sprite->sprite, "shot0");
}

TEST_F(AnimatorTest, AStateThatDoesNotLoopGoesOnToItsNextOrHoldsItsLastFrame) {
    headless.Frame();
    animator->Play("shot");
    // The three shot frames take 0.3 s, so this ends 0.05 s into idle, still on its first frame.
    headless.Run(0.35);
    EXPECT_EQ(animator->CurrentState(), "idle");
    EXPECT_EQ(sprite->sprite, "idle0");

    animator->Play("death");
    // Both frames are over after 0.2 s. With an empty next state the last one stays up.
    headless.Run(1.0);
    EXPECT_EQ(animator->CurrentState(), "death");
    EXPECT_EQ(sprite->sprite, "death1");
    EXPECT_TRUE(animator->IsFinished());
}

TEST_F(AnimatorTest, AnUnknownStateIsLoggedAndChangesNothing) {
    LogCapture log;
    headless.Frame();
    animator->Play("fly");
    EXPECT_EQ(animator->CurrentState(), "idle");
    EXPECT_TRUE(log.Contains(LogType::Warning, {"Turtle", "fly"})) << log.Dump();
}

}  // namespace
