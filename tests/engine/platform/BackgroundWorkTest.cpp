/*
 * Runs BackgroundWork in both of its modes: jobs on threads of their own, and jobs queued on the
 * main thread until RunIdle or Wait runs them. The thread tests read what a job wrote only after
 * Wait has returned. The main-thread tests record names and thread ids as jobs run, so the order
 * of the list shows which call ran which job.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/platform/BackgroundWork.h"
#include "tests/support/LogCapture.h"
#include "tests/support/MainThreadWork.h"

namespace Vorlund::Engine {
namespace {

using namespace std::chrono_literals;
using ::testing::ElementsAre;
using Testing::LogCapture;
using MODE = BackgroundWork::MODE;

// A zero timeout only asks for the state. Unlike BackgroundWork::Wait it runs no queued job, so it
// can show that a task is still pending.
bool Ended(const BackgroundWork::Task& task) { return task.wait_for(0s) == std::future_status::ready; }

TEST(BackgroundWorkThreads, AJobRunsOnAThreadOfItsOwnAndItsCapturesGoBeforeItEnds) {
    ASSERT_EQ(BackgroundWork::Mode(), MODE::THREADS);
    std::thread::id ranOn;
    auto capture = std::make_shared<int>(0);
    std::weak_ptr<int> watch = capture;
    // Moving the pointer in leaves the job as its only owner, so the weak pointer expires once the
    // last copy of the closure is gone.
    BackgroundWork::Task task = BackgroundWork::Start([&ranOn, capture = std::move(capture)] {
        ranOn = std::this_thread::get_id();
    });
    ASSERT_TRUE(BackgroundWork::Wait(task));
    EXPECT_NE(ranOn, std::this_thread::get_id());
    // An owner that waited for its job may go at once: nothing of the job still holds on to it.
    EXPECT_TRUE(watch.expired());
    EXPECT_EQ(BackgroundWork::Queued(), 0u);
}

TEST(BackgroundWorkThreads, AWaitGivesUpAtItsTimeoutAndAnEmptyTaskHasEnded) {
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    // The job cannot end before set_value below, so the 20 ms wait runs into its timeout however
    // the threads are scheduled.
    BackgroundWork::Task task = BackgroundWork::Start([released] { released.wait(); });
    EXPECT_FALSE(BackgroundWork::Wait(task, 20ms));
    release.set_value();
    EXPECT_TRUE(BackgroundWork::Wait(task));
    EXPECT_TRUE(BackgroundWork::Wait(BackgroundWork::Task()));
}

TEST(BackgroundWorkThreads, AJobThatThrowsIsLoggedAndEnds) {
    LogCapture log;
    // The exception stays inside the job: Wait reports a normal end, and the log is the one place
    // where the failure shows.
    BackgroundWork::Task task = BackgroundWork::Start([] { throw std::runtime_error("disk on fire"); });
    EXPECT_TRUE(BackgroundWork::Wait(task));
    EXPECT_TRUE(log.Contains(LogType::Error, {"a background job failed", "disk on fire"})) << log.Dump();
}

// The browser's mode, played on the desktop.
class BackgroundWorkMainThread : public ::testing::Test {
protected:
    // Queues a job that notes its name and thread when it runs, not when it is queued, so an empty
    // list proves that nothing has run yet.
    BackgroundWork::Task Note(std::string name) {
        return BackgroundWork::Start([this, name] {
            ran.push_back(name);
            threads.push_back(std::this_thread::get_id());
        });
    }
    std::vector<std::string> ran;
    std::vector<std::thread::id> threads;
    Testing::MainThreadWork browserLike;  // last: what it runs at its end still finds the rest
};

TEST_F(BackgroundWorkMainThread, JobsWaitForAnIdleMomentAndRunThereInOrder) {
    BackgroundWork::Task first = Note("first");
    // The returned task is dropped, yet the job stays queued, as the count of three below shows.
    Note("second");
    Note("third");
    EXPECT_TRUE(ran.empty());
    EXPECT_FALSE(Ended(first));
    EXPECT_EQ(BackgroundWork::Queued(), 3u);

    // A frame with no time left still moves the work on by one job.
    BackgroundWork::RunIdle(0us);
    EXPECT_THAT(ran, ElementsAre("first"));
    EXPECT_TRUE(Ended(first));

    BackgroundWork::RunIdle(1s);
    EXPECT_THAT(ran, ElementsAre("first", "second", "third"));
    EXPECT_THAT(threads, ElementsAre(std::this_thread::get_id(), std::this_thread::get_id(),
                                     std::this_thread::get_id()));
    EXPECT_EQ(BackgroundWork::Queued(), 0u);
}

TEST_F(BackgroundWorkMainThread, IdleTimeWorkRunsOnlyInIdleTimeLeftForItsCostOrInAWaitForIt) {
    // The 5 ms are the expected cost. Budgets of 0 and 2 ms fall short of it and leave the job
    // queued, while 1 s covers it.
    BackgroundWork::Task ahead = BackgroundWork::StartWhenIdle([this] { ran.push_back("ahead"); }, 5ms);
    Note("due");
    EXPECT_EQ(BackgroundWork::Queued(), 2u);
    // A late frame runs the due job, not the one that may wait.
    BackgroundWork::RunIdle(0us);
    EXPECT_THAT(ran, ElementsAre("due"));
    BackgroundWork::RunIdle(2ms);  // less idle time than it takes
    EXPECT_FALSE(Ended(ahead));
    BackgroundWork::RunIdle(1s);
    EXPECT_THAT(ran, ElementsAre("due", "ahead"));

    // No budget used here reaches an hour, so only the wait can run this job.
    BackgroundWork::Task needed = BackgroundWork::StartWhenIdle([this] { ran.push_back("needed"); }, 1h);
    EXPECT_TRUE(BackgroundWork::Wait(needed));
    EXPECT_THAT(ran, ElementsAre("due", "ahead", "needed"));
}

TEST_F(BackgroundWorkMainThread, AJobThatStartsAnotherHasItRunInTheSameIdleMoment) {
    // The inner job is queued while RunIdle is already working, and the same call must still pick
    // it up.
    BackgroundWork::Start([this] { Note("follow-up"); });
    BackgroundWork::RunIdle(1s);
    EXPECT_THAT(ran, ElementsAre("follow-up"));
}

TEST_F(BackgroundWorkMainThread, AWaitRunsTheQueueUpToItsTaskAndLeavesTheRest) {
    Note("before");
    BackgroundWork::Task awaited = Note("awaited");
    Note("after");
    // "before" runs because it is ahead in the queue. "after" stays behind and is the one job
    // still counted.
    EXPECT_TRUE(BackgroundWork::Wait(awaited, 1s));
    EXPECT_THAT(ran, ElementsAre("before", "awaited"));
    EXPECT_EQ(BackgroundWork::Queued(), 1u);
}

TEST_F(BackgroundWorkMainThread, AJobWaitingForItselfGetsAnAnswerInsteadOfHanging) {
    auto self = std::make_shared<BackgroundWork::Task>();
    std::optional<bool> answer;
    *self = BackgroundWork::Start([self, &answer] { answer = BackgroundWork::Wait(*self); });
    BackgroundWork::RunIdle(0us);
    // The optional tells an answer of false from a job that never ran.
    EXPECT_EQ(answer, false);
    EXPECT_TRUE(Ended(*self));
}

TEST_F(BackgroundWorkMainThread, AJobStartedOnAThreadBeforeTheSwitchIsStillWaitedFor) {
    BackgroundWork::UseMode(MODE::THREADS);
    std::atomic<bool> done{false};
    // This job never enters the main-thread queue. A wait that only emptied the queue would return
    // before done is set, and the sleep keeps the job busy across the switch.
    BackgroundWork::Task task = BackgroundWork::Start([&done] {
        std::this_thread::sleep_for(20ms);
        done = true;
    });
    BackgroundWork::UseMode(MODE::MAIN_THREAD);
    EXPECT_TRUE(BackgroundWork::Wait(task));
    EXPECT_TRUE(done);
}

}  // namespace
}  // namespace Vorlund::Engine
