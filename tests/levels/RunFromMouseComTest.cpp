/*
 * Plays the mouse chase to its fail on the fourth turn, then three seconds more, to check that the
 * group keeps moving while the fail and the stop signal are not repeated. StopCount does the
 * counting by listening to StopSound.
 */
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "framework/signals/GameSignals.h"
#include "framework/signals/Signals.h"
#include "levels/prison/RunFromMouseCom.h"
#include "tests/levels/SceneTable.h"

namespace Vorlund::Brackwater::Testing {
namespace {

// The listener is registered by address, so copying is deleted: a copy would never hear the
// signal.
struct StopCount {
    StopCount() { Stick::Signals::Get<StopSound>().AddListener(this, &StopCount::Heard); }
    ~StopCount() { Stick::Signals::Get<StopSound>().RemoveListener(this, &StopCount::Heard); }
    StopCount(const StopCount&) = delete;
    StopCount& operator=(const StopCount&) = delete;
    void Heard() { ++count; }
    int count = 0;
};

// The chase runs on under the fail panel: one fail and one StopSound, however often the rat turns.
TEST(RunFromMouseCom, FailsOnceAfterTheFourthTurnAndKeepsRunning) {
    SceneDriver driver;
    driver.Open("C4");
    // Created after Open, so a StopSound sent while opening is not counted, and destroyed before
    // the driver.
    StopCount stops;
    auto& chase = *driver.Window()->GetComponent<RunFromMouseCom>();
    Engine::SceneObject& group = driver.Object("Track/RunGroup");

    const SceneOutcome* fail = driver.RunToOutcome(5);
    ASSERT_NE(fail, nullptr);
    EXPECT_EQ(fail->kind, "fail mouse");
    EXPECT_EQ(chase.Turns(), 4);
    EXPECT_EQ(stops.count, 1);
    EXPECT_EQ(group.transform.localScale.x, 1) << "the fourth turn heads right again";

    float x = group.transform.localPosition.x;
    driver.Run(3);
    EXPECT_NE(group.transform.localPosition.x, x) << "the group keeps running under the panel";
    EXPECT_GE(chase.Turns(), 7);
    // One unit of slack lets the group overshoot BOUND before it turns.
    EXPECT_LE(std::abs(group.transform.localPosition.x), RunFromMouseCom::BOUND + 1);
    EXPECT_EQ(driver.Outcomes().size(), 1u);
    EXPECT_EQ(stops.count, 1);
}

}  // namespace
}  // namespace Vorlund::Brackwater::Testing
