#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/SceneObject.h"
#include "levels/island/ForestRunning.h"
#include "tests/levels/SceneTable.h"

namespace Vorlund::Brackwater::Testing {
namespace {

Engine::Color NativeColor(SceneDriver& driver, const char* native) {
    return driver.Object(std::string("Runners/") + native).GetComponent<Engine::SkeletonAnimation>()->GetColor();
}

TEST(ForestRunningTest, TheNativesWearTheColoursOfTheCaseThatSentTheRun) {
    Engine::Color painted;
    {
        SceneDriver plain;  // one game scene at a time
        plain.Open("ForestRunning");
        painted = NativeColor(plain, "Native1");
    }

    struct Run {
        std::optional<int32_t> variantId;
        Engine::Color colour;
    };
    for (const Run& run : {Run{std::nullopt, painted}, Run{0, painted}, Run{3, painted},
                           Run{1, ForestRunning::GREEN}, Run{2, ForestRunning::RED}}) {
        SCOPED_TRACE(run.variantId.value_or(-100));
        SceneDriver driver;
        driver.Open("ForestRunning", run.variantId);
        driver.Frame();
        EXPECT_EQ(NativeColor(driver, "Native1"), run.colour);
        EXPECT_EQ(NativeColor(driver, "Native2"), run.colour);
    }
}

// Four seconds of parallax: the near layer at 5 a second, the middle at half, the far at a tenth.
TEST(ForestRunningTest, TheLayersSlideAtTheirDepthsForFourSeconds) {
    SceneDriver driver;
    driver.Open("ForestRunning");
    const char* layers[] = {"Foreground", "MiddleGround", "Background"};
    const float shares[] = {1.0f, 0.5f, 0.1f};
    float start[3];
    for (int i = 0; i < 3; ++i) start[i] = driver.Object(layers[i]).transform.Position().x;
    driver.Run(4.2);
    float moved[3];
    for (int i = 0; i < 3; ++i) {
        moved[i] = driver.Object(layers[i]).transform.Position().x;
        EXPECT_NEAR(start[i] - moved[i], ForestRunning::SPEED * ForestRunning::RUNNING_TIME * shares[i], 0.1f)
            << layers[i];
    }
    driver.Run(1);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(driver.Object(layers[i]).transform.Position().x, moved[i]) << layers[i];
}

// The jungle's edge hands over to the run: the case hides, the popup plays, and the board's
// delayed navigation ends both.
TEST(ForestRunningTest, APathChosenAtTheJunglesEdgeRunsUntilTheBoardMovesOn) {
    SceneDriver driver;
    driver.Open("C43", 1);
    driver.Run(0.5);
    driver.Tap("Selection/Items/Item2");
    driver.Run(0.5);
    EXPECT_FALSE(driver.Window()->ActiveSelf());
    EXPECT_TRUE(driver.Shows("Runners/Hero"));
    driver.Run(4.5);
    ASSERT_FALSE(driver.Outcomes().empty());
    EXPECT_EQ(driver.Outcomes().back().kind, "next 2");
}

}  // namespace
}  // namespace Vorlund::Brackwater::Testing
