/*
 * Drives the case "C1" in a SceneDriver and checks how its lock answers to taps: one hit leads on
 * to "C1.0", a tap during the swing or after the break adds nothing, and an untouched lock just
 * waits. The fixture opens the case anew for every test.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "levels/common/TapHint.h"
#include "levels/prison/BreakLock.h"
#include "tests/levels/SceneTable.h"

namespace Vorlund::Brackwater::Testing {
namespace {

constexpr double FRAME = Engine::World::FIXED_STEP;

// The cell door's lock, hammered by taps on it.
class BreakLockTest : public ::testing::Test {
protected:
    void SetUp() override {
        driver.Open("C1");
        lock = driver.Object("Lock").GetComponent<BreakLock>();
    }
    SceneDriver driver;
    BreakLock* lock = nullptr;
};

TEST_F(BreakLockTest, OneHitBreaksTheLockAndTheCaseGoesOn) {
    driver.Run(1.0);
    driver.Tap("Lock");
    // Read at the first tap, because the 2.5 s to the outcome run from that one and not from the
    // ignored second.
    const double hit = driver.Time();
    driver.Tap("Lock");  // within the swing's second: ignored
    EXPECT_EQ(driver.Outcomes().size(), 0u);

    const SceneOutcome* outcome = driver.RunToOutcome(10);
    ASSERT_NE(outcome, nullptr);
    EXPECT_EQ(outcome->kind, "next 0");
    // The blow ("lock 2", 1.5 s), then the lock springs open ("lock 3", 1 s).
    EXPECT_NEAR(outcome->at, hit + 2.5, 2 * FRAME);
    EXPECT_EQ(driver.Window()->name, "C1.0");
}

TEST_F(BreakLockTest, UntouchedTheLockWaitsWhileTheHandPulsesThreeTimes) {
    auto* hint = driver.Window()->GetComponent<TapHint>();
    // Two gaps of 1.5 s make 3 s, and the extra frame lets the third pulse be counted.
    driver.Run(1.5 * 2 + FRAME);
    EXPECT_EQ(hint->PulseCount(), 3);
    driver.Run(20);
    EXPECT_EQ(hint->PulseCount(), 3);
    EXPECT_EQ(lock->Hits(), 0);
    EXPECT_TRUE(driver.Outcomes().empty());
}

TEST_F(BreakLockTest, ATapAfterTheLockBrokeChangesNothing) {
    driver.Tap("Lock");
    while (!lock->Broken() && driver.Time() < 5) driver.Frame();
    // The loop also ends at 5 s, so this tells a broken lock from a timeout.
    ASSERT_TRUE(lock->Broken());
    driver.Tap("Lock");
    EXPECT_EQ(lock->Hits(), BreakLock::MAX_HIT);
    const SceneOutcome* outcome = driver.RunToOutcome(10);
    ASSERT_NE(outcome, nullptr);
    EXPECT_EQ(driver.Outcomes().size(), 1u);
}

}  // namespace
}  // namespace Vorlund::Brackwater::Testing
