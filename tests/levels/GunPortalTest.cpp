#include <gtest/gtest.h>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/SceneObject.h"
#include "levels/common/GunPortal.h"
#include "tests/levels/SceneTable.h"

namespace Vorlund::Brackwater::Testing {
namespace {

// After the shot the camera follows to the portal, the hero walks there, stands and fades
// away into it, and only a second later does the case go on.
TEST(GunPortalTest, TheHeroWalksToThePortalAndVanishesIntoIt) {
    for (const char* caseId : {"C2.3", "C11.0.0.3"}) {
        SCOPED_TRACE(caseId);
        SceneDriver driver;
        driver.Open(caseId);
        auto& hero = *driver.Object("StickMan").GetComponent<Engine::SkeletonAnimation>();
        driver.Run(2.5);
        EXPECT_NEAR(driver.Object("Camera").transform.Position().x, GunPortal::PortalX(), 1e-4);
        EXPECT_EQ(hero.State().GetCurrent(0)->Name(), GunPortal::WALK_ANIM);
        driver.Run(3.0);
        EXPECT_NEAR(hero.transform().Position().x, GunPortal::PortalX(), 1e-4);
        EXPECT_EQ(hero.State().GetCurrent(0)->Name(), GunPortal::STAND_ANIM);
        EXPECT_LT(hero.GetColor().a, 1.0f);
        driver.Run(1.6);
        EXPECT_FALSE(driver.Shows("StickMan"));
        EXPECT_TRUE(driver.Outcomes().empty());
    }
}

}  // namespace
}  // namespace Vorlund::Brackwater::Testing
