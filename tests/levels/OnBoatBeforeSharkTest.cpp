/*
 * Plays the boat scene to its quiz popup, once with a needless tap on the moving boat and once
 * with the boat locked on the way and tapped free. The fixture opens the case before each test, so
 * the bodies start at time zero.
 */
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "levels/prison/OnBoatBeforeShark.h"
#include "tests/levels/SceneTable.h"

namespace Vorlund::Brackwater::Testing {
namespace {

class OnBoatBeforeSharkTest : public ::testing::Test {
protected:
    OnBoatBeforeSharkTest() { driver.Open("C39.0", 0); }
    OnBoatBeforeShark& Script() { return *driver.Object("Boat").GetComponent<OnBoatBeforeShark>(); }
    float BoatY() { return driver.Object("Boat").transform.Position().y; }

    SceneDriver driver;
};

TEST_F(OnBoatBeforeSharkTest, ATapOnTheBoatThatIsNotLockedDoesNothing) {
    driver.Frame();
    driver.Tap("Boat");
    driver.Run(1.2);
    ASSERT_EQ(driver.Outcomes().size(), 1u);
    EXPECT_EQ(driver.Outcomes()[0].kind, "popup Q4");
}

// Locked halfway, the boat stops and no quiz comes; a tap rows it on from the start.
TEST_F(OnBoatBeforeSharkTest, ATapOnTheLockedBoatRowsItOnAgain) {
    const float start = BoatY();
    driver.Run(0.5);
    Script().LockBoat();
    driver.Frame();
    // Sampled a frame after the lock, so movement in that frame is not taken for drift.
    const float stopped = BoatY();
    driver.Run(1.5);
    EXPECT_EQ(BoatY(), stopped);
    EXPECT_NEAR(stopped - start, 2.0f, 0.15f);
    EXPECT_TRUE(driver.Outcomes().empty());

    driver.Tap("Boat");
    EXPECT_FALSE(Script().IsBoatLocked());
    // No quiz at 0.9 s and one by 1.1 s brackets a whole new row; one that kept the half second
    // already spent would end sooner.
    driver.Run(0.9);
    EXPECT_NEAR(BoatY() - stopped, OnBoatBeforeShark::MOVE_SPEED * 0.9f, 0.15f);
    EXPECT_TRUE(driver.Outcomes().empty());
    driver.Run(0.2);
    ASSERT_EQ(driver.Outcomes().size(), 1u);
    EXPECT_EQ(driver.Outcomes()[0].kind, "popup Q4");
}

}  // namespace
}  // namespace Vorlund::Brackwater::Testing
