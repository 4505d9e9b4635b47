#include <gtest/gtest.h>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/SceneObject.h"
#include "engine/visual/Screen.h"
#include "game/flow/Config.h"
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

// On a tall phone the world is drawn smaller and the portal with it: the camera's stop
// follows the world's scale, not the screen's pixel count.
TEST(GunPortalTest, ThePortalStopScalesWithTheWorldNotThePixels) {
    const float reference = GunPortal::PortalX();
    const float savedScale = Config::LOCAL_SCALE;
    Engine::Screen::SetSize(1080, 2340);
    Config::LOCAL_SCALE = (16.0f / 9.0f) / (2340.0f / 1080.0f);
    const float tall = GunPortal::PortalX();
    Engine::Screen::SetSize(Engine::Screen::REFERENCE_WIDTH, Engine::Screen::REFERENCE_HEIGHT);
    Config::LOCAL_SCALE = savedScale;
    EXPECT_NEAR(reference, 5.7f, 1e-5);
    EXPECT_NEAR(tall, 5.7f * (16.0f / 9.0f) / (2340.0f / 1080.0f), 1e-5);
}

}  // namespace
}  // namespace Vorlund::Brackwater::Testing
