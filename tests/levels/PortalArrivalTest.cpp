#include <gtest/gtest.h>

#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/SceneObject.h"
#include "tests/levels/SceneTable.h"

namespace Vorlund::Brackwater::Testing {
namespace {

float AlphaOf(SceneDriver& driver, const std::string& path) {
    return driver.Object(path).GetComponent<Engine::SkeletonAnimation>()->GetColor().a;
}

// Both arrival cases: the hero is away for 3 s, fades in over 2 s beside the open portal,
// and half a second later the portal is gone.
TEST(PortalArrivalTest, TheHeroFadesInBesideThePortalThenItCloses) {
    struct Arrival {
        const char* caseId;
        int32_t variantId;
        const char* step;
    };
    for (const Arrival a : {Arrival{"C7", 1, "Step3"}, Arrival{"C16", 3, "Step4"}}) {
        SCOPED_TRACE(a.caseId);
        const std::string hero = std::string(a.step) + "/StickManPortal";
        const std::string portal = std::string(a.step) + "/Portal";
        SceneDriver driver;
        driver.Open(a.caseId, a.variantId);
        driver.Run(2.9);
        EXPECT_TRUE(driver.Shows(a.step));
        EXPECT_FALSE(driver.Shows(hero));
        driver.Run(1.1);  // 1 s into the fade
        EXPECT_TRUE(driver.Shows(hero));
        EXPECT_NEAR(AlphaOf(driver, hero), 0.5f, 0.02f);
        EXPECT_EQ(AlphaOf(driver, portal), 1.0f);
        driver.Run(1.6);
        EXPECT_EQ(AlphaOf(driver, portal), 0.0f);
        EXPECT_TRUE(driver.Outcomes().empty());
    }
}

}  // namespace
}  // namespace Vorlund::Brackwater::Testing
