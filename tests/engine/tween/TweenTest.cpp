/*
 * Checks single tweens from creation to their end: the values they reach, the frame they finish
 * in, delays, loops, pausing, killing, and what happens when a target or a whole world goes away.
 * Tests make a tween, step a headless world at 60 frames a second and then compare the target and
 * the handle. A handle refers to its tween without keeping it alive, so it may be used after the
 * tween has ended. The helper components note frame numbers, which lets a tween be compared with a
 * routine waiting for the same time.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <stdexcept>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/IColorable.h"
#include "engine/core/World.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenSystem.h"
#include "tests/support/HeadlessWorld.h"
#include "tests/support/LogCapture.h"

using namespace Vorlund::Engine;
using Vorlund::Testing::HeadlessWorld;
using Vorlund::Testing::LogCapture;

namespace {

// The smallest colourable component.
class Swatch : public Component, public IColorable {
public:
    // The channels all differ, so a tween that mixes them up or touches the wrong one is noticed.
    Color color{0.2f, 0.4f, 0.6f, 1.0f};
    Color GetColor() const override { return color; }
    void SetColor(Color c) override { color = c; }
};

// Notes the frame in which a Wait resumes, as the yardstick for a tween of the same length.
class Waiter : public Component {
public:
    std::uint64_t resumedFrame = 0;
    Routine WaitFor(float seconds) {
        co_await Wait(seconds);
        resumedFrame = Time::FrameCount();
    }
};

// Makes a tween from inside a frame: in its first Update, or from a routine a frame later.
// Beside it a Wait of the same length starts, which the tween must end with.
class TweenStarter : public Component {
public:
    // Read by Start, so it has to be set after AddComponent and before the next frame runs.
    bool fromRoutine = false;
    float seconds = 0.5f;
    // 0 means that it has not happened yet. Update relies on this to launch just once, and the
    // test to know when to stop stepping.
    std::uint64_t startedFrame = 0, endedFrame = 0, resumedFrame = 0;

    void Start() override {
        if (fromRoutine) StartRoutine(LaunchNextFrame());
    }
    void Update() override {
        if (!fromRoutine && startedFrame == 0) {
            Launch();
            StartRoutine(WaitAlongside());
        }
    }

private:
    void Launch() {
        startedFrame = Time::FrameCount();
        // Linear, so that the first step has a simple size: one of 30 frames moves x by 1/30.
        Tween::LocalMoveX(gameObject(), 1, seconds).SetEase(Ease::Linear).OnComplete([this] {
            endedFrame = Time::FrameCount();
        });
    }
    Routine WaitAlongside() {
        co_await Wait(seconds);
        resumedFrame = Time::FrameCount();
    }
    Routine LaunchNextFrame() {
        // Puts the launch one frame later and inside a routine's turn instead of an Update.
        co_await NextFrame();
        Launch();
        co_await Wait(seconds);
        resumedFrame = Time::FrameCount();
    }
};

// The tolerance is for world positions, which pass through the parent's rotation and scale and
// pick up rounding errors.
void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

// A child under a moved, turned and scaled parent, so world and local values differ.
class TweenTest : public ::testing::Test {
protected:
    // Must stay first, as the members below are created from it in order of declaration.
    HeadlessWorld headless;
    World& world = headless.world();
    SceneObject* parent = world.CreateObject("parent");
    SceneObject* child = world.CreateObject("child", parent);
    Swatch* swatch = child->AddComponent<Swatch>();

    TweenTest() {
        parent->transform.localPosition = {10, 0, 0};
        parent->transform.localEulerAngles = {0, 0, 30};
        parent->transform.localScale = {2, 2, 1};
        child->transform.localPosition = {1, 1, 0};
    }
    Transform& t() { return child->transform; }
    void Frames(int n) { headless.Frames(n); }
};

TEST_F(TweenTest, EachKindLandsOnItsEndValueAndLeavesTheRestAlone) {
    struct Case {
        const char* name;
        std::function<TweenHandle()> start;
        std::function<void()> check;
    };
    // The cases hold references to these two, which live until the test ends and so outlast the
    // tweens that write them.
    float value = 3;
    Vector3 vector{1, 2, 3};
    const Case cases[] = {
        {"Move", [this] { return Tween::Move(child, {3, 4, 5}, 0.5f); },
         [this] { ExpectNear(t().Position(), {3, 4, 5}); }},
        {"LocalMove", [this] { return Tween::LocalMove(t(), {-1, 2, 3}, 0.5f); },
         [this] { EXPECT_EQ(t().localPosition, (Vector3{-1, 2, 3})); }},
        {"MoveX", [this] { return Tween::MoveX(child, 20, 0.5f); },
         [this] {
             EXPECT_NEAR(t().Position().x, 20, 1e-4f);
             // Under a turned parent a move along the world's x changes both local x and local y,
             // so the world's y is compared with that of the starting point (1, 1, 0).
             EXPECT_NEAR(t().Position().y, parent->transform.TransformPoint({1, 1, 0}).y, 1e-4f);
         }},
        {"MoveY", [this] { return Tween::MoveY(child, -4, 0.5f); },
         [this] {
             EXPECT_NEAR(t().Position().y, -4, 1e-4f);
             EXPECT_NEAR(t().Position().x, parent->transform.TransformPoint({1, 1, 0}).x, 1e-4f);
         }},
        {"LocalMoveX", [this] { return Tween::LocalMoveX(child, 5, 0.5f); },
         [this] { EXPECT_EQ(t().localPosition, (Vector3{5, 1, 0})); }},
        {"LocalMoveY", [this] { return Tween::LocalMoveY(child, 0.3f, 0.5f); },
         [this] { EXPECT_EQ(t().localPosition, (Vector3{1, 0.3f, 0})); }},
        {"Scale", [this] { return Tween::Scale(child, Vector3{73.5f, 1, 1}, 0.3f); },
         [this] { EXPECT_EQ(t().localScale, (Vector3{73.5f, 1, 1})); }},
        {"uniform Scale", [this] { return Tween::Scale(child, 1 / 1.2f, 0.3f); },
         [this] { EXPECT_EQ(t().localScale, (Vector3{1 / 1.2f, 1 / 1.2f, 1 / 1.2f})); }},
        {"Rotate z", [this] { return Tween::Rotate(child, 90.0f, 0.5f); },
         [this] {
             EXPECT_NEAR(t().Rotation(), 90, 1e-4f);
             // The angle asked for is the one in the world: the parent already gives 30 degrees,
             // so the child's own must be 90 - 30 = 60.
             EXPECT_NEAR(t().localEulerAngles.z, 60, 1e-4f);
         }},
        {"Rotate Euler", [this] { return Tween::Rotate(child, Vector3{10, 20, -90}, 3.0f); },
         [this] {
             // x and y are compared as local angles, while z is again the angle in the world.
             EXPECT_EQ(t().localEulerAngles.x, 10);
             EXPECT_EQ(t().localEulerAngles.y, 20);
             EXPECT_NEAR(t().Rotation(), -90, 1e-4f);
         }},
        {"Color", [this] { return Tween::Color(swatch, Color{1, 1, 1, 1}, 3.0f); },
         [this] { EXPECT_EQ(swatch->color, (Color{1, 1, 1, 1})); }},
        {"Fade", [this] { return Tween::Fade(swatch, 0.0f, 2.0f); },
         [this] { EXPECT_EQ(swatch->color, (Color{0.2f, 0.4f, 0.6f, 0})); }},
        {"float To",
         [&] { return Tween::To([&] { return value; }, [&](float v) { value = v; }, 0.1f, 0.5f); },
         [&] { EXPECT_EQ(value, 0.1f); }},
        {"vector To",
         [&] {
             return Tween::To([&] { return vector; }, [&](Vector3 v) { vector = v; }, Vector3{0.3f, -7, 0.7f}, 0.5f);
         },
         [&] { EXPECT_EQ(vector, (Vector3{0.3f, -7, 0.7f})); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from the same pose and colour, as the one before has left its end
        // values behind.
        t().localPosition = {1, 1, 0};
        t().localEulerAngles = {};
        t().localScale = {1, 1, 1};
        swatch->color = Swatch{}.color;
        TweenHandle handle = c.start();
        int completions = 0;
        handle.OnComplete([&] { ++completions; });
        // Longer than the longest case of 3 s. The time left over would also show a completion
        // that runs twice.
        headless.Run(3.5);
        c.check();
        EXPECT_EQ(completions, 1);
        EXPECT_FALSE(handle.IsActive());
    }
}

TEST_F(TweenTest, EndsInTheFrameAWaitOfTheSameLengthResumes) {
    Waiter* waiter = child->AddComponent<Waiter>();
    for (float seconds : {0.3f, 0.5f, 0.7f, 1.2f, 2.7f}) {
        SCOPED_TRACE(seconds);
        // The handle is not needed: the callback notes the end, and the count starts from the last
        // finished frame.
        std::uint64_t begin = world.FrameCount(), ended = 0;
        Tween::MoveX(child, 0, seconds).OnComplete([&] { ended = world.FrameCount(); });
        waiter->StartRoutine(waiter->WaitFor(seconds));
        headless.Run(seconds + 0.5);
        // Rounded because 0.3 or 0.7 has no exact float; 0.7 s must give 42 frames and 2.7 s must
        // give 162.
        EXPECT_EQ(ended - begin, static_cast<std::uint64_t>(std::lround(seconds * 60)));
        EXPECT_EQ(ended, waiter->resumedFrame);
    }
}

TEST_F(TweenTest, MadeDuringAFrameItTakesItsFirstStepInTheNext) {
    for (bool fromRoutine : {false, true}) {
        SCOPED_TRACE(fromRoutine ? "from a routine" : "from Update");
        SceneObject* mover = world.CreateObject(fromRoutine ? "routine mover" : "update mover");
        auto* starter = mover->AddComponent<TweenStarter>();
        starter->fromRoutine = fromRoutine;
        // Steps one frame at a time, to stop right after the frame in which the tween was made.
        // The limit of 5 keeps a tween that never starts from hanging the test.
        for (int frame = 0; frame < 5 && starter->startedFrame == 0; ++frame) Frames(1);
        ASSERT_NE(starter->startedFrame, 0u);
        EXPECT_EQ(mover->transform.localPosition.x, 0) << "not moved in the frame it was made in";
        Frames(1);
        EXPECT_NEAR(mover->transform.localPosition.x, 1 / 30.0f, 1e-5f);

        headless.Run(1.0);
        EXPECT_EQ(starter->endedFrame - starter->startedFrame, 30u);
        // The Wait began in the same frame as the tween, so both must end in the same one,
        // whichever way they were started.
        EXPECT_EQ(starter->endedFrame, starter->resumedFrame);
    }
}

TEST_F(TweenTest, StartsFromWhereTheTargetIsWhenItsDelayEndsAndEasesOutQuadByDefault) {
    TweenHandle handle = Tween::LocalMoveX(child, 1, 0.5f).SetDelay(0.5f);
    Frames(15);
    // The start value is read when the delay ends, not when the tween is made, so the move goes
    // from 9 to 1.
    t().localPosition.x = 9;  // moved by something else during the delay
    Frames(15);
    EXPECT_EQ(t().localPosition.x, 9);
    Frames(15);  // half way: OutQuad has covered three quarters
    // OutQuad at half time gives 1 - 0.5² = 0.75, so x is 9 - 8 * 0.75 = 3.
    EXPECT_NEAR(t().localPosition.x, 9 + (1 - 9) * 0.75f, 1e-3f);
    // 15 + 15 + 15 + 14 = 59 of the 60 frames that delay and move take together.
    Frames(14);
    EXPECT_TRUE(handle.IsActive());
    Frames(1);
    EXPECT_EQ(t().localPosition.x, 1);
    EXPECT_FALSE(handle.IsActive());
}

TEST_F(TweenTest, FiniteLoopsEndWherePassesLeaveThemInTheirLastFrame) {
    // endX is where the last pass stops: at 1 after a forward pass, back at 0 after an even number
    // of yoyo passes.
    struct Case {
        int loops;
        LoopType type;
        float endX;
    };
    for (Case c : {Case{1, LoopType::Restart, 1}, Case{3, LoopType::Restart, 1}, Case{2, LoopType::Yoyo, 0},
                   Case{3, LoopType::Yoyo, 1}}) {
        SCOPED_TRACE(testing::Message() << c.loops << (c.type == LoopType::Yoyo ? " yoyo" : " restart"));
        t().localPosition = {0, 0, 0};
        std::uint64_t begin = world.FrameCount(), ended = 0;
        int completions = 0;
        Tween::LocalMoveX(child, 1, 0.25f)
            .SetEase(Ease::Linear)
            .SetLoops(c.loops, c.type)
            .OnComplete([&] {
                ended = world.FrameCount();
                ++completions;
            });
        Frames(16);  // one frame into the second pass
        // A pass is 15 frames, so frame 16 stands 1/15 into the second: 0.0667 going forward, 1 -
        // 0.0667 = 0.9333 coming back. With a single pass the tween is over by then.
        if (c.loops > 1) {
            EXPECT_NEAR(t().localPosition.x, c.type == LoopType::Yoyo ? 0.9333f : 0.0667f, 1e-3f);
        }
        headless.Run(1.0);
        EXPECT_EQ(t().localPosition.x, c.endX);
        // Three passes take exactly 45 frames: a pass begins where the last one ended, without a
        // frame in between.
        EXPECT_EQ(ended - begin, 15u * static_cast<unsigned>(c.loops));
        EXPECT_EQ(completions, 1);
    }
}

TEST_F(TweenTest, EndlessYoyoSwingsUntilKilled) {
    bool completed = false;
    t().localPosition.x = 0;
    TweenHandle handle = Tween::LocalMoveX(child, 2, 0.5f)
                             .SetEase(Ease::Linear)
                             .SetLoops(-1, LoopType::Yoyo)
                             .OnComplete([&] { completed = true; });
    // 15 frames are half a pass, so x is seen at the middle and the end of each: up through 1 to
    // 2, down through 1 to 0, and up again.
    const float expected[] = {1, 2, 1, 0, 1};
    for (float x : expected) {
        Frames(15);
        EXPECT_NEAR(t().localPosition.x, x, 1e-3f);
    }
    // Another 600 frames, or 20 passes, without the tween ending by itself.
    headless.Run(10);
    EXPECT_TRUE(handle.IsPlaying());
    handle.Kill();
    float stopped = t().localPosition.x;
    headless.Run(1);
    EXPECT_FALSE(handle.IsActive());
    EXPECT_EQ(t().localPosition.x, stopped);
    // A plain Kill stops the tween where it is and does not count as completing it.
    EXPECT_FALSE(completed);
}

TEST_F(TweenTest, KillWithCompleteJumpsToTheEndAndRunsOnComplete) {
    // x is where the object must stand after the kill: 0.75 is OutQuad at half time, and 1 is the
    // end value.
    struct Case {
        const char* name;
        int loops;
        bool complete;
        float x;
        int completions;
    };
    const Case cases[] = {
        {"kill", 1, false, 0.75f, 0},
        {"complete", 1, true, 1, 1},
        {"complete endless, in its second pass", -1, true, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        t().localPosition.x = 0;
        int completions = 0;
        TweenHandle handle = Tween::LocalMoveX(child, 1, 0.5f).SetLoops(c.loops).OnComplete([&] { ++completions; });
        // A pass is 30 frames: 45 frames are half way through the second pass of the endless
        // tween, 15 half way through the first.
        Frames(c.loops < 0 ? 45 : 15);
        handle.Kill(c.complete);
        EXPECT_FALSE(handle.IsActive());
        EXPECT_NEAR(t().localPosition.x, c.x, 1e-3f);
        if (c.complete) {
            // Completing has to land on the end value itself; near it is not enough.
            EXPECT_EQ(t().localPosition.x, c.x);
        }
        // Half of the tween's time was left, so a tween still running or a callback fired late
        // would show up here.
        headless.Run(1);
        EXPECT_NEAR(t().localPosition.x, c.x, 1e-3f);
        EXPECT_EQ(completions, c.completions);
    }
}

TEST_F(TweenTest, KillingATargetEndsItsTweensAndTheSequencesHoldingOneButNoOthers) {
    SceneObject* other = world.CreateObject("other");
    TweenHandle move = Tween::MoveX(child, 5, 1);
    TweenHandle fade = Tween::Fade(swatch, 0, 1);
    SequenceHandle sequence = Tween::Sequence();
    // The sequence moves other first and turns to child only later, yet killing child has to end
    // it as a whole.
    sequence.Append(Tween::MoveY(other, 1, 0.5f)).Append(Tween::Scale(child, 2.0f, 0.5f));
    TweenHandle elsewhere = Tween::MoveX(other, 5, 1);

    // Counts the move and the sequence; the scaling inside the sequence is not counted on its own.
    EXPECT_EQ(Tween::Kill(child), 2);
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(sequence.IsActive());
    EXPECT_TRUE(fade.IsActive());  // on the component, not the object
    EXPECT_EQ(Tween::Kill(swatch, true), 1);
    // The second argument completes the tween, so the fade jumps to its end value.
    EXPECT_EQ(swatch->color.a, 0);
    EXPECT_EQ(Tween::Kill(t()), 0);
    EXPECT_TRUE(elsewhere.IsActive());
}

TEST_F(TweenTest, PausedTweenHoldsStillUntilPlayed) {
    TweenHandle handle = Tween::LocalMoveX(child, 2, 0.5f).SetEase(Ease::Linear);
    Frames(15);
    handle.Pause();
    EXPECT_FALSE(handle.IsPlaying());
    // Twice the time that was left: the tween would have finished had it not been paused. It
    // stands at 1 + 0.5 = 1.5, half way from 1 to 2.
    Frames(30);
    EXPECT_NEAR(t().localPosition.x, 1.5f, 1e-3f);
    handle.Play();
    // The remaining 15 frames are enough, so the time spent paused does not count.
    Frames(15);
    EXPECT_EQ(t().localPosition.x, 2);
}

TEST(TweenDestroyedTargetTest, EndsItsTweenSilently) {
    // A world of its own for each case, since a case destroys objects that the next one needs.
    struct Scene {
        HeadlessWorld headless;
        SceneObject* parent = headless.world().CreateObject("parent");
        SceneObject* child = headless.world().CreateObject("child", parent);
        Swatch* swatch = child->AddComponent<Swatch>();
    };
    struct Case {
        const char* name;
        std::function<TweenHandle(Scene&)> start;
        std::function<void(Scene&)> destroy;
    };
    const Case cases[] = {
        {"object of a move", [](Scene& s) { return Tween::Move(s.child, {5, 5, 0}, 1); },
         [](Scene& s) { Destroy(s.child); }},
        {"parent of the moved object", [](Scene& s) { return Tween::LocalMove(s.child, {5, 5, 0}, 1); },
         [](Scene& s) { Destroy(s.parent); }},
        {"colour component alone", [](Scene& s) { return Tween::Fade(s.swatch, 0, 1); },
         [](Scene& s) { Destroy(s.swatch); }},
        {"owner of a value tween",
         [](Scene& s) {
             // The tween sees just two functions and cannot tell what they touch. The last
             // argument names swatch as owner, so the tween ends with it and does not call into a
             // destroyed component.
             Swatch* swatch = s.swatch;
             return Tween::To([swatch] { return swatch->color.r; }, [swatch](float r) { swatch->color.r = r; }, 1.0f,
                              1.0f, swatch);
         },
         [](Scene& s) { Destroy(s.swatch); }},
        {"object of a tween in a sequence",
         [](Scene& s) {
             // The first move ends at 0.3 s and the second begins at 0.5 s, so the destruction at
             // 0.4 s falls into the pause, when no tween is moving the object.
             SequenceHandle sequence = Tween::Sequence();
             sequence.Append(Tween::Move(s.child, {1, 0, 0}, 0.3f))
                 .AppendInterval(0.2f)
                 .Append(Tween::Move(s.child, {9, 9, 0}, 0.5f));
             return sequence;
         },
         [](Scene& s) { Destroy(s.child); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scene scene;
        bool completed = false;
        TweenHandle handle = c.start(scene).OnComplete([&] { completed = true; });
        scene.headless.Run(0.4);
        c.destroy(scene);
        scene.headless.Run(1.5);  // well past the frame that frees the target
        EXPECT_FALSE(handle.IsActive());
        EXPECT_FALSE(completed);
        // The system must have dropped the tween as well; an inactive handle alone would not show
        // that.
        EXPECT_EQ(scene.headless.world().System<TweenSystem>().ActiveCount(), 0u);
    }
}

TEST_F(TweenTest, HandleOutlivesItsTweenItsSlotAndItsWorld) {
    TweenHandle first = Tween::LocalMoveX(child, 1, 0.1f);
    headless.Run(0.2);
    ASSERT_FALSE(first.IsActive());
    TweenHandle second = Tween::LocalMoveX(child, 5, 1);  // takes the freed slot
    first.Kill();
    // The setters can still be chained on a handle whose tween is gone, and must not reach the
    // tween now in its slot: a pause or a delay of 2 s would keep second from arriving in the
    // second that follows.
    first.SetLoops(3).SetDelay(2).Pause();
    EXPECT_TRUE(second.IsPlaying());
    headless.Run(1);
    EXPECT_EQ(t().localPosition.x, 5);

    TweenHandle kept;
    {
        // The tween belongs to the world of its target, so it ends when this block destroys that
        // world.
        World other;
        SceneObject* o = other.CreateObject("o");
        kept = Tween::MoveX(o, 1, 1);
        EXPECT_TRUE(kept.IsActive());
    }
    EXPECT_FALSE(kept.IsActive());
    // Both calls must do nothing, although the world that held the tween no longer exists.
    kept.SetEase(Ease::InBack).Kill(true);
}

TEST_F(TweenTest, MissingTargetGivesAnInactiveHandleAndAnError) {
    LogCapture log;
    // FAIL in the callback makes the test fail if a tween without a target ever completes.
    TweenHandle handle = Tween::Move(static_cast<SceneObject*>(nullptr), {1, 1, 0}, 1).OnComplete([] { FAIL(); });
    EXPECT_FALSE(handle.IsActive());
    EXPECT_FALSE(Tween::Fade(nullptr, 0, 1).IsActive());
    EXPECT_TRUE(log.Contains(LogType::Error, {"tween", "no scene object"})) << log.Dump();
    // Runs past the 1 s asked for, to give such a callback the chance to fire.
    headless.Run(1.5);
}

TEST_F(TweenTest, SafeModeTurnsAThrowingCallbackIntoAnErrorLine) {
    for (bool safeMode : {true, false}) {
        SCOPED_TRACE(safeMode ? "safe" : "unsafe");
        // A new world for each mode, because Init changes the settings of the whole tween system.
        HeadlessWorld fresh;
        SceneObject* o = fresh.world().CreateObject("o");
        fresh.world().System<TweenSystem>().Init(false, safeMode, TweenLogBehaviour::ErrorsOnly);
        TweenHandle throwing = Tween::MoveX(o, 1, 0.1f).OnComplete([] { throw std::runtime_error("boom"); });
        TweenHandle other = Tween::MoveY(o, 1, 1);
        LogCapture log;
        if (safeMode) {
            fresh.Run(0.2);
            EXPECT_TRUE(log.Contains(LogType::Error, {"tween", "boom"})) << log.Dump();
            EXPECT_TRUE(other.IsPlaying());
        } else {
            // Without safe mode the exception passes through the tween system and out of the frame
            // loop to the caller.
            EXPECT_THROW(fresh.Run(0.2), std::runtime_error);
        }
        // The tween has ended in both modes: a callback that throws must not leave it active to be
        // completed again.
        EXPECT_FALSE(throwing.IsActive());
    }
}

TEST_F(TweenTest, DestroyedTargetIsReportedOnlyOutsideSafeModeAndNotWhenLoggingErrorsOnly) {
    // warned says whether the log must mention the lost target: safe mode keeps quiet about it,
    // and so does logging of errors only.
    struct Case {
        bool safeMode;
        TweenLogBehaviour logging;
        bool warned;
    };
    for (Case c : {Case{true, TweenLogBehaviour::Default, false}, Case{false, TweenLogBehaviour::Default, true},
                   Case{false, TweenLogBehaviour::ErrorsOnly, false}}) {
        SCOPED_TRACE(testing::Message() << c.safeMode << " " << static_cast<int>(c.logging));
        HeadlessWorld fresh;
        SceneObject* o = fresh.world().CreateObject("o");
        fresh.world().System<TweenSystem>().Init(false, c.safeMode, c.logging);
        // Lasts 1 s, so it is still running when its target is destroyed after 0.1 s.
        Tween::MoveX(o, 1, 1);
        fresh.Run(0.1);
        LogCapture log;
        Destroy(o);
        // The tween system needs frames after Destroy to notice that the target is gone.
        fresh.Run(0.1);
        EXPECT_EQ(log.Contains(LogType::Warning, {"tween", "destroyed"}), c.warned) << log.Dump();
    }
}

}  // namespace
