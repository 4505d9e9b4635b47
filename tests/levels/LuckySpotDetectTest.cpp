/*
 * Taps one spot in each of three cases twice and checks that the marker appears both times while
 * the profile's lucky count stays at one. Each LuckySpot row gives the case, the object paths and
 * the moment to tap.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/profile/UserProfile.h"
#include "tests/levels/SceneTable.h"

namespace Vorlund::Brackwater::Testing {
namespace {

struct LuckySpot {
    std::string name;
    std::string caseId;
    std::string spot;  // the tapped object
    std::string sign;  // its marker
    double tapAt;      // seconds into the scene, while the spot is on screen and the board is not
    LUCKY_NUMBER number;
};

class LuckySpotDetectTest : public ::testing::TestWithParam<LuckySpot> {};

TEST_P(LuckySpotDetectTest, EveryTapShowsTheSignAndTheSpotCountsOnce) {
    const LuckySpot& row = GetParam();
    SceneDriver driver;
    driver.Open(row.caseId);
    driver.Run(row.tapAt);
    // The sign must exist but be hidden before the tap; a wrong path throws in Object instead of
    // passing as hidden.
    ASSERT_FALSE(driver.Shows(row.sign));

    driver.Tap(row.spot);
    EXPECT_TRUE(driver.Shows(row.sign));
    EXPECT_TRUE(UserProfile::IsGotLuckyNumber(row.number));
    EXPECT_EQ(UserProfile::GetTotalLuckyCount(), 1);

    // Hidden by hand, or the sign left up by the first tap would satisfy the second check.
    driver.Object(row.sign).SetActive(false);
    driver.Tap(row.spot);
    EXPECT_TRUE(driver.Shows(row.sign));
    EXPECT_EQ(UserProfile::GetTotalLuckyCount(), 1);
}

// The name field becomes part of the test's name, so it must be unique and hold nothing but
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Spots, LuckySpotDetectTest,
                         ::testing::Values(LuckySpot{"Officer", "C36", "Background/Cap", "Background/Cap/Lucky", 2.2,
                                                     LUCKY_NUMBER::LUCKY_OFFICER},
                                           LuckySpot{"Corridor", "C1.0", "LuckyTile", "LuckyTile/Sign", 0.5,
                                                     LUCKY_NUMBER::LUCKY_CORRIDOR},
                                           LuckySpot{"Princess", "C31", "LuckyPrincess", "LuckyPrincess/Sign", 0.5,
                                                     LUCKY_NUMBER::LUCKY_PRINCESS}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace Vorlund::Brackwater::Testing
