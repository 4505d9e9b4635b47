/*
 * Checks delayed and repeating calls that a component schedules by operation name. Ticker's Bind
 * ties the names to its methods, Invoke and InvokeRepeating queue them, and running the headless
 * world lets them come due. The tests count the firings to see that calls survive hiding, but end
 * on cancellation or with their component.
 */
#include <gtest/gtest.h>

#include "engine/content/Binder.h"
#include "engine/core/Component.h"
#include "engine/core/World.h"
#include "tests/support/HeadlessWorld.h"
#include "tests/support/LogCapture.h"

using namespace Vorlund::Engine;
using Vorlund::Testing::HeadlessWorld;
using Vorlund::Testing::LogCapture;

namespace {

class Ticker : public Component {
public:
    int ticks = 0;
    std::vector<double> times;
    void Tick() {
        ++ticks;
        times.push_back(Time::Now());
    }
    void CancelSelf() {
        // Counted before cancelling, so a test can tell one firing from none.
        ++ticks;
        CancelInvoke("CancelSelf");
    }
    // Invoke takes strings, so a method can be scheduled only under a name bound here.
    void Bind(Binder& b) override {
        b.Method("Tick", &Ticker::Tick);
        b.Method("CancelSelf", &Ticker::CancelSelf);
    }
};

class SchedulerTest : public ::testing::Test {
protected:
    HeadlessWorld headless;
    World& world = headless.world();
    SceneObject* object = world.CreateObject("o");
    Ticker* ticker = object->AddComponent<Ticker>();
};

TEST_F(SchedulerTest, InvokeFiresOnceAfterTheDelay) {
    ticker->Invoke("Tick", 0.5f);
    EXPECT_TRUE(ticker->IsInvoking("Tick"));
    // Stops just short of the 0.5 s delay; the longer run below passes it and would also reveal a
    // second firing.
    headless.Run(0.49);
    EXPECT_EQ(ticker->ticks, 0);
    headless.Run(1.0);
    EXPECT_EQ(ticker->ticks, 1);
    EXPECT_FALSE(ticker->IsInvoking("Tick"));
}

TEST_F(SchedulerTest, RepeatingCallsKeepFiringWhileHiddenAndStopOnCancel) {
    ticker->InvokeRepeating("Tick", 1.0f, 1.0f);
    object->SetActive(false);
    headless.Run(3.0);
    // Due after 1, 2 and 3 seconds, all while the object is hidden. Routines differ: they end when
    // their object is hidden.
    EXPECT_EQ(ticker->ticks, 3);
    ticker->CancelInvoke("Tick");
    EXPECT_FALSE(ticker->IsInvoking("Tick"));
    headless.Run(3.0);
    EXPECT_EQ(ticker->ticks, 3);
}

TEST_F(SchedulerTest, CallsEndWithTheirComponent) {
    ticker->InvokeRepeating("Tick", 0.1f, 0.1f);
    // Long enough for the call to have repeated, so it is destroyed with another firing still
    // pending.
    headless.Run(0.25);
    world.Destroy(object);
    headless.Run(1.0);  // nothing may touch the freed component (ASan)
    EXPECT_EQ(world.GetScheduler().PendingCount(), 0u);
}

TEST_F(SchedulerTest, ACallMayCancelItselfWhileFiring) {
    // Left alone, this call would fire about ten times in the second that follows.
    ticker->InvokeRepeating("CancelSelf", 0.1f, 0.1f);
    headless.Run(1.0);
    EXPECT_EQ(ticker->ticks, 1);
}

TEST_F(SchedulerTest, UnknownOperationIsAWarningAndNothingElse) {
    LogCapture log;
    ticker->Invoke("Nope", 0.0f);
    headless.Run(0.1);
    EXPECT_TRUE(log.Contains(LogType::Warning, {"Nope"}));
    EXPECT_EQ(ticker->ticks, 0);
}

TEST_F(SchedulerTest, CancelAllStopsEveryCallOfTheComponent) {
    // Two calls share the name, one single and one repeating; CancelInvoke without a name must
    // drop both.
    ticker->Invoke("Tick", 0.2f);
    ticker->InvokeRepeating("Tick", 0.1f, 0.1f);
    ticker->CancelInvoke();
    EXPECT_FALSE(ticker->IsInvoking());
    headless.Run(1.0);
    EXPECT_EQ(ticker->ticks, 0);
}

}  // namespace
