/*
 * Runs coroutines on a component in a headless world and checks when they start, resume and end.
 * Script's routines leave named steps and frame numbers behind, which the tests read after
 * advancing the world by frames or seconds. A routine runs inside StartRoutine up to its first
 * wait and continues during later frames. It ends by finishing, throwing, being stopped, or losing
 * its active object.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/World.h"
#include "tests/support/HeadlessWorld.h"
#include "tests/support/LogCapture.h"

using namespace Vorlund::Engine;
using Vorlund::Testing::HeadlessWorld;
using Vorlund::Testing::LogCapture;

namespace {

class Script : public Component {
public:
    std::vector<std::string> steps;
    // Runs parallel to steps: entry i is the frame in which step i was marked.
    std::vector<std::uint64_t> frames;
    float moved = 0;
    int motionCalls = 0;

    void Mark(const std::string& step) {
        steps.push_back(step);
        frames.push_back(Time::FrameCount());
    }

    Routine WaitOneSecond() {
        Mark("begin");
        co_await Wait(1.0f);
        Mark("after wait");
    }

    Routine Motion() {
        // The callback gets the frame's time share and adds it up, so the total can be compared
        // with the duration.
        co_await MoveFor(0.5f, [this](float dt) {
            moved += dt;
            ++motionCalls;
        });
        Mark("moved");
    }

    Routine Inner() {
        co_await NextFrame();
        Mark("inner");
    }

    Routine Outer() {
        Mark("outer begin");
        // Outer stays suspended across Inner's frame wait, so "inner" has to land between its own
        // two marks.
        co_await Inner();
        Mark("outer end");
    }

    // Never finishes by itself, so a test that sees it gone knows that something else ended it.
    Routine Forever() {
        for (;;) {
            Mark("tick");
            co_await NextFrame();
        }
    }

    // Takes a pointer so that a test can change the flag after the start; the flag must live as
    // long as the routine polls it.
    Routine Until(const bool* flag) {
        co_await WaitUntil([flag] { return *flag; });
        Mark("flag");
    }

    Routine Throws() {
        // Waits first, so the exception is thrown while a frame resumes the routine and not inside
        // StartRoutine.
        co_await NextFrame();
        throw std::runtime_error("boom");
    }
};

// The members build on one another in declaration order: world, object, then the script on it.
class RoutineTest : public ::testing::Test {
protected:
    HeadlessWorld headless;
    World& world = headless.world();
    SceneObject* object = world.CreateObject("o");
    Script* script = object->AddComponent<Script>();
};

TEST_F(RoutineTest, RunsAtOnceUpToTheFirstWaitAndResumesAfterTheTime) {
    headless.Frame();  // frame 1
    script->StartRoutine(script->WaitOneSecond());
    ASSERT_EQ(script->steps, (std::vector<std::string>{"begin"}));
    headless.Run(1.0);
    ASSERT_EQ(script->steps.size(), 2u);
    EXPECT_EQ(script->frames[1] - script->frames[0], 60u);  // exactly one second of 1/60 s frames
    EXPECT_EQ(script->RunningRoutineCount(), 0u);
}

TEST_F(RoutineTest, MoveForStepsFromTheStartingFrameUntilTheDuration) {
    headless.Frame();
    script->StartRoutine(script->Motion());
    EXPECT_EQ(script->motionCalls, 1);  // the first move happens in the starting frame
    headless.Run(1.0);
    // Half a second at 60 frames a second is 30 moves, and the one made in the starting frame is
    // among them.
    EXPECT_EQ(script->motionCalls, 30);
    EXPECT_NEAR(script->moved, 0.5f, 1e-4f);
    EXPECT_EQ(script->steps, (std::vector<std::string>{"moved"}));
}

TEST_F(RoutineTest, AwaitedRoutineRunsToItsEndBeforeTheCallerGoesOn) {
    script->StartRoutine(script->Outer());
    headless.Run(0.1);
    EXPECT_EQ(script->steps, (std::vector<std::string>{"outer begin", "inner", "outer end"}));
}

TEST_F(RoutineTest, WaitUntilResumesOnceThePredicateHolds) {
    bool flag = false;
    script->StartRoutine(script->Until(&flag));
    // Many frames pass with the flag false, so the routine is shown to keep waiting and not just
    // to resume late.
    headless.Run(0.5);
    EXPECT_TRUE(script->steps.empty());
    flag = true;
    headless.Frame();
    EXPECT_EQ(script->steps, (std::vector<std::string>{"flag"}));
}

TEST_F(RoutineTest, EndsWhenTheObjectIsHiddenAndDoesNotComeBack) {
    script->StartRoutine(script->Forever());
    headless.Run(0.05);
    std::size_t before = script->steps.size();
    object->SetActive(false);
    // Checked without a frame in between: hiding the object ends the routine inside SetActive.
    EXPECT_EQ(script->RunningRoutineCount(), 0u);
    object->SetActive(true);
    // Showing the object again must not revive the routine, so the step count stays where it was.
    headless.Run(0.5);
    EXPECT_EQ(script->steps.size(), before);
}

TEST_F(RoutineTest, EndsWhenTheObjectIsDestroyed) {
    script->StartRoutine(script->Forever());
    headless.Frame();
    world.Destroy(object);
    headless.Run(0.2);  // the frame is freed with its owner; ASan checks the rest
    EXPECT_EQ(world.ObjectCount(), 0u);
}

TEST_F(RoutineTest, CannotStartOnAnInactiveObject) {
    LogCapture log;
    object->SetActive(false);
    // Zero is the id returned when no routine was started; the reason goes to the log as a
    // warning.
    EXPECT_EQ(script->StartRoutine(script->Forever()), 0u);
    EXPECT_TRUE(log.Contains(LogType::Warning, {"inactive"}));
}

TEST_F(RoutineTest, StopRoutineEndsOnlyThatOne) {
    RoutineId a = script->StartRoutine(script->Forever());
    script->StartRoutine(script->WaitOneSecond());
    // The id picks one routine of two on the same component; the waiting one must survive.
    script->StopRoutine(a);
    EXPECT_EQ(script->RunningRoutineCount(), 1u);
    headless.Run(1.1);
    // Had the endless routine gone on, its "tick" would be the last step instead.
    EXPECT_EQ(script->steps.back(), "after wait");
}

TEST_F(RoutineTest, ExceptionEndsTheRoutineWithALoggedError) {
    LogCapture log;
    script->StartRoutine(script->Throws());
    // The exception must not escape from the frame loop; it ends the routine and is logged with
    // its message.
    headless.Run(0.1);
    EXPECT_EQ(script->RunningRoutineCount(), 0u);
    EXPECT_TRUE(log.Contains(LogType::Error, {"boom"}));
}

}  // namespace
