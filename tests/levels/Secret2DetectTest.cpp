/*
 * Taps the poster of C38 before and after the selection board shows, and expects the secret from
 * the early tap only.
 */
#include <gtest/gtest.h>

#include "game/profile/UserProfile.h"
#include "tests/levels/SceneTable.h"

namespace Vorlund::Brackwater::Testing {
namespace {

// The poster of floor 33 hides the second secret.
TEST(Secret2DetectTest, ATapOnThePosterEarnsTheSecret) {
    SceneDriver driver;
    driver.Open("C38");
    driver.Run(0.5);
    driver.Tap("Poster");
    EXPECT_TRUE(UserProfile::IsArchivementGot(ARCHIVE_TYPE::SECRET_2));
}

TEST(Secret2DetectTest, APressOnTheBoardOverThePosterEarnsNothing) {
    SceneDriver driver;
    driver.Open("C38");
    driver.Run(1.5);
    // The board must be up by now, or the tap would land on an open poster again.
    ASSERT_TRUE(driver.Shows("Selection"));
    driver.Tap("Poster");
    EXPECT_FALSE(UserProfile::IsArchivementGot(ARCHIVE_TYPE::SECRET_2));
}

}  // namespace
}  // namespace Vorlund::Brackwater::Testing
