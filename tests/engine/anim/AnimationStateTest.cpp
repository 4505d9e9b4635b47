/*
 * Plays short animations on the fixture's small rig in a headless world and checks when track
 * entries complete, end and give way to the next one. A test takes a figure from Figure(), starts
 * entries through its State(), moves time on with RunFor or Tick, and then reads bone rotations,
 * the entry's flags or the time noted by a waiter from AwaitDone. World time runs on from one case
 * to the next within a test, so tests that loop over cases measure from a start read inside the
 * loop.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "tests/engine/anim/SkeletonFixture.h"
#include "tests/support/LogCapture.h"

using namespace Vorlund::Engine;
using Vorlund::Testing::LogCapture;
using Vorlund::Testing::SkeletonFixture;

namespace {

// Time moves in fixed steps, so a completion shows up at a tick and not at its exact instant. The
// tolerances below are therefore counted in steps.
constexpr double FRAME = World::FIXED_STEP;

class AnimationStateTest : public SkeletonFixture {};

// "raise" lasts 1 s and turns the upper bone from 0 to 90 degrees.
TEST_F(AnimationStateTest, DoneResumesAfterTheDurationScaledByTimeScale) {
    struct Case {
        float stateScale, entryScale;
        double seconds;
    };
    // The two scales multiply, so the wait is 1 s / (state * entry): 2 and 1 give 0.5 s, while 0.5
    // and 0.5 give 1 / 0.25 = 4 s.
    for (Case c : {Case{1, 1, 1.0}, Case{2, 1, 0.5}, Case{1, 0.5f, 2.0}, Case{0.5f, 0.5f, 4.0}}) {
        SCOPED_TRACE(testing::Message() << "state " << c.stateScale << ", entry " << c.entryScale);
        SkeletonAnimation* figure = Figure();
        figure->State().SetTimeScale(c.stateScale);
        auto entry = figure->State().SetAnimation(0, "raise", false);
        entry->SetTimeScale(c.entryScale);
        double start = world.Time();
        auto* waiter = AwaitDone(entry);

        // Stops two steps short of the end and then runs four, so the two checks bracket the
        // moment. A waiter's resumedAt stays at -1 until its routine goes on, which is why a
        // negative value means it is still waiting.
        world.RunFor(c.seconds - 2 * FRAME);
        EXPECT_LT(waiter->resumedAt, 0) << "resumed before the animation's end";
        world.RunFor(4 * FRAME);
        EXPECT_GE(waiter->resumedAt - start, c.seconds - 1e-4);
        EXPECT_LE(waiter->resumedAt - start, c.seconds + 2 * FRAME);
        EXPECT_TRUE(entry->IsComplete());
    }
}

TEST_F(AnimationStateTest, QueuedAnimationTakesOverAtItsTime) {
    struct Case {
        const char* what;
        bool firstLoops;
        double queuedAt;
        float delay;
        double startsAt;
    };
    // A zero delay waits for the first entry's end, a positive one counts from its start, and a
    // negative one counts back from its end: 1 - 0.25 = 0.75 s. The loop is 1.3 s old when the
    // second entry is queued, so the pass under way ends at 2.0 s.
    for (Case c : {Case{"at the end of a once entry", false, 0, 0, 1.0},
                   Case{"after a delay from the previous start", false, 0, 0.25f, 0.25},
                   Case{"a negative delay before the end", false, 0, -0.25f, 0.75},
                   Case{"at the end of a loop's current pass", true, 1.3, 0, 2.0}}) {
        SCOPED_TRACE(c.what);
        SkeletonAnimation* figure = Figure();
        double start = world.Time();
        auto first = figure->State().SetAnimation(0, "raise", c.firstLoops);
        world.RunFor(c.queuedAt);
        auto second = figure->State().AddAnimation(0, "nod", false, c.delay);
        ASSERT_NE(second, nullptr);
        while (figure->State().GetCurrent(0) == first && world.Time() - start < 5) world.Tick(World::FIXED_STEP);
        // The loop above stops at the first tick on which the first entry is no longer current, or
        // after 5 s, so a hand-over that never comes fails here instead of hanging the test.
        EXPECT_EQ(figure->State().GetCurrent(0), second);
        EXPECT_NEAR(world.Time() - start, c.startsAt, FRAME + 1e-4);
        EXPECT_TRUE(first->IsEnded());
    }
}

TEST_F(AnimationStateTest, RoutineFollowsAQueueEntryByEntry) {
    SkeletonAnimation* figure = Figure();
    auto first = figure->State().SetAnimation(0, "raise", false);
    auto second = figure->State().AddAnimation(0, "nod", false);
    // Both routines start waiting before time moves, the second on an entry that is still queued.
    // "raise" takes 1 s and "nod" 0.5 s more, hence 1.0 and 1.5 below.
    auto* afterFirst = AwaitDone(first);
    auto* afterSecond = AwaitDone(second);
    world.RunFor(2.0);
    EXPECT_NEAR(afterFirst->resumedAt, 1.0, 2 * FRAME);
    EXPECT_NEAR(afterSecond->resumedAt, 1.5, 2 * FRAME);
}

TEST_F(AnimationStateTest, TimeScaleZeroFreezesThePoseAndTheCompletion) {
    SkeletonAnimation* figure = Figure();
    auto entry = figure->State().SetAnimation(0, "raise", false);
    auto* waiter = AwaitDone(entry);
    world.RunFor(0.5);
    // Half of the 1 s turn is 45 degrees. It can be read from "lower" because that bone hangs from
    // the upper one and turns with it.
    float frozen = Rotation(figure, "lower");
    EXPECT_NEAR(frozen, 45, 0.1);

    figure->State().SetTimeScale(0);
    world.RunFor(5);
    EXPECT_FLOAT_EQ(Rotation(figure, "lower"), frozen);
    EXPECT_LT(waiter->resumedAt, 0);

    figure->State().SetTimeScale(1);
    world.RunFor(0.6);
    // 0.5 s played, 5 s frozen and the remaining 0.5 s add up to 6.0 s.
    EXPECT_NEAR(waiter->resumedAt, 6.0, 2 * FRAME);
}

TEST_F(AnimationStateTest, WritingTheTrackTimeRewindsOrSkips) {
    struct Case {
        const char* what;
        double writeAt;
        float trackTime;
        double completesAt;
    };
    // The completion falls at the time of writing plus what is left of the 1 s: 0.5 + 1 = 1.5, 0 +
    // 0.25 = 0.25, and 1.2 + 0.5 = 1.7 for the entry that had already completed at 1.0 s.
    for (Case c : {Case{"rewound to the start half-way", 0.5, 0, 1.5}, Case{"started part-way in", 0, 0.75f, 0.25},
                   Case{"rewound after it completed", 1.2, 0.5f, 1.7}}) {
        SCOPED_TRACE(c.what);
        SkeletonAnimation* figure = Figure();
        double start = world.Time();
        auto entry = figure->State().SetAnimation(0, "raise", false);
        int completions = 0;
        double completedAt = -1;
        entry->OnComplete = [&](TrackEntry&) {
            ++completions;
            completedAt = world.Time() - start;
        };
        world.RunFor(c.writeAt);
        // In the last case the entry has completed once by now; clearing the count leaves just the
        // completion that follows the write.
        completions = 0;
        entry->SetTrackTime(c.trackTime);
        entry->SetTimeScale(0);  // hold it there for one frame to read the pose
        world.Tick(World::FIXED_STEP);
        EXPECT_NEAR(Rotation(figure, "lower"), c.trackTime * 90, 0.01);
        entry->SetTimeScale(1);
        world.RunFor(2);
        EXPECT_EQ(completions, 1);
        // The step held at time scale 0 puts the completion off by one FRAME, so the expected time
        // moves by as much.
        EXPECT_NEAR(completedAt, c.completesAt + FRAME, FRAME + 1e-4);
    }
}

TEST_F(AnimationStateTest, UnknownAnimationWarnsAndChangesNothing) {
    LogCapture log;
    SkeletonAnimation* figure = Figure();
    auto playing = figure->State().SetAnimation(0, "raise", false);
    world.RunFor(0.5);

    EXPECT_EQ(figure->State().SetAnimation(0, "fly", true), nullptr);
    EXPECT_EQ(figure->State().AddAnimation(0, "fly", true, 0), nullptr);
    // The warning has to name the object, the rig and the animation, so that a mistyped name can
    // be traced to its place.
    EXPECT_TRUE(log.Contains(LogType::Warning, {"figure", "'arm'", "'fly'"})) << log.Dump();
    EXPECT_EQ(figure->State().GetCurrent(0), playing);
    EXPECT_FALSE(playing->IsEnded());

    auto* waiter = AwaitDone(nullptr);  // what a script awaits after a mistyped name
    world.RunFor(1.0);
    EXPECT_EQ(figure->State().GetCurrent(0), playing) << "nothing was queued";
    // "raise" is 1.5 s old here, past its end, and holds its last pose.
    EXPECT_NEAR(Rotation(figure, "lower"), 90, 0.01);
    // Awaiting a null entry lets the routine go on instead of leaving it waiting for good.
    EXPECT_GE(waiter->resumedAt, 0);
}

TEST_F(AnimationStateTest, DoneResumesWhenTheEntryIsCutShort) {
    struct Case {
        const char* what;
        std::function<void(SkeletonAnimation*)> cut;
    };
    // The first three cuts go through the animation state, the last one takes away the object that
    // owns it. The waiter sits on its own object and so survives that one too.
    std::vector<Case> cases = {
        {"replaced", [](SkeletonAnimation* f) { f->State().SetAnimation(0, "nod", false); }},
        {"track cleared", [](SkeletonAnimation* f) { f->State().ClearTrack(0); }},
        {"all tracks cleared", [](SkeletonAnimation* f) { f->State().ClearTracks(); }},
        {"skeleton destroyed", [](SkeletonAnimation* f) { Destroy(f->gameObject()); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SkeletonAnimation* figure = Figure();
        auto entry = figure->State().SetAnimation(0, "raise", false);
        auto* waiter = AwaitDone(entry);
        double start = world.Time();
        world.RunFor(0.3);
        c.cut(figure);
        world.RunFor(3 * FRAME);
        // Ended and complete are separate flags: an entry cut at 0.3 s of its 1 s has left the
        // track without reaching its end.
        EXPECT_TRUE(entry->IsEnded());
        EXPECT_FALSE(entry->IsComplete());
        EXPECT_NEAR(waiter->resumedAt - start, 0.3, 3 * FRAME);
    }
}

TEST_F(AnimationStateTest, LoopCompletesEveryPassAndItsCallbackMaySetTheNextAnimation) {
    SkeletonAnimation* figure = Figure();
    auto loop = figure->State().SetAnimation(0, "nod", true);  // 0.5 s a pass
    int passes = 0;
    loop->OnComplete = [&](TrackEntry&) {
        // The callback replaces the very entry it is called for. That entry then ends, so the
        // count stays at 3.
        if (++passes == 3) figure->State().SetAnimation(0, "raise", false);
    };
    // 1.2 s covers the passes ending at 0.5 and 1.0 s. The next 0.5 s crosses the third end at 1.5
    // s, where "raise" takes over.
    world.RunFor(1.2);
    EXPECT_EQ(passes, 2);
    // A loop counts as complete once it has finished a pass, even though it plays on.
    EXPECT_TRUE(loop->IsComplete());
    world.RunFor(0.5);
    EXPECT_EQ(passes, 3);
    EXPECT_TRUE(loop->IsEnded());
    EXPECT_EQ(figure->State().GetCurrent(0)->Name(), "raise");
}

}  // namespace
