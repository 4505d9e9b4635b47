#include <gtest/gtest.h>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/SceneObject.h"
#include "levels/common/SoldierRun.h"
#include "tests/levels/SceneTable.h"

namespace Vorlund::Brackwater::Testing {
namespace {

// The soldier in the lift hall: his second stride in his first frames, his lane sliding by at
// 7 a second for about 5 s, then still.
TEST(SoldierRunTest, SwitchesStrideEarlyAndStopsAfterAboutFiveSeconds) {
    SceneDriver driver;
    driver.Open("C7", 0);
    Engine::SceneObject& lane = driver.Object("SoldierLane");
    auto& soldier = *driver.Object("SoldierLane/Soldier").GetComponent<Engine::SkeletonAnimation>();
    const float start = lane.transform.localPosition.x;
    driver.Run(0.2);
    EXPECT_NE(soldier.State().GetCurrent(0)->Name(), SoldierRun::RUN_ANIM);
    driver.Run(0.1);
    EXPECT_EQ(soldier.State().GetCurrent(0)->Name(), SoldierRun::RUN_ANIM);
    driver.Run(5);
    const float stopped = lane.transform.localPosition.x;
    EXPECT_NEAR(start - stopped, SoldierRun::LANE_SPEED * 5, 0.15f);
    driver.Run(1);
    EXPECT_EQ(lane.transform.localPosition.x, stopped);
}

}  // namespace
}  // namespace Vorlund::Brackwater::Testing
