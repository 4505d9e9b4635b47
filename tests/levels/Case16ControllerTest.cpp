#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/visual/SpriteRenderer.h"
#include "levels/common/TapHint.h"
#include "levels/prison/Case16Controller.h"
#include "tests/levels/SceneTable.h"

namespace Vorlund::Brackwater::Testing {
namespace {

Case16Controller& Controller(SceneDriver& driver) { return *driver.Window()->GetComponent<Case16Controller>(); }

// The spring sinks a step per tap with the hero's feet on its top; the tenth tap launches him.
TEST(Case16ControllerTest, TenTapsCompressTheSpringAndLaunchTheJump) {
    SceneDriver driver;
    driver.Open("C16", Case16Controller::VARIANT_SPRING);
    driver.Run(0.5);
    Engine::SceneObject& spring = driver.Object("Step1/Spring");
    const auto* sprite = spring.GetComponent<Engine::SpriteRenderer>();
    const float feetStart = driver.Object("Step1/StickOnSpring").transform.Position().y;
    const float heightStart = sprite->Bounds().Size().y;

    for (int i = 0; i < 9; ++i) driver.Tap("Step1/Spring");

    EXPECT_NEAR(spring.transform.localScale.y, 1 - 9 * Case16Controller::SCALE_STEP, 1e-5);
    const float sunk = heightStart - sprite->Bounds().Size().y;
    EXPECT_GT(sunk, 0);
    EXPECT_NEAR(driver.Object("Step1/StickOnSpring").transform.Position().y, feetStart - sunk, 1e-4);
    EXPECT_TRUE(driver.Shows("Step1"));

    driver.Tap("Step1/Spring");
    EXPECT_FALSE(driver.Shows("Step1"));
    EXPECT_TRUE(driver.Shows("Step2/StickJump"));

    driver.Tap("Step2/StickJump");  // the eleventh
    EXPECT_EQ(Controller(driver).TapCount(), Case16Controller::TAP_REQUIRE);
}

TEST(Case16ControllerTest, TheSpringHintPulsesEverySecondWithoutLimit) {
    SceneDriver driver;
    driver.Open("C16", Case16Controller::VARIANT_SPRING);
    driver.Run(0.25);
    EXPECT_TRUE(driver.Shows("Step1/TapHand"));
    driver.Run(0.5);
    EXPECT_FALSE(driver.Shows("Step1/TapHand"));
    driver.Run(9.3);
    EXPECT_EQ(driver.Window()->GetComponent<TapHint>()->PulseCount(), 11);
}

// The stairs and the portal bring him straight onto the roof, where taps count for nothing;
// a variant the roof does not know starts nothing at all.
TEST(Case16ControllerTest, OtherWaysUpIgnoreTapsAndUnknownVariantsPlayNothing) {
    struct Way {
        int32_t variantId;
        bool roof;
    };
    for (const Way way : {Way{0, true}, Way{2, true}, Way{3, true}, Way{5, false}}) {
        SCOPED_TRACE(way.variantId);
        SceneDriver driver;
        driver.Open("C16", way.variantId);
        driver.Run(0.5);
        for (int i = 0; i < 12; ++i) driver.Tap("Step1/Spring");
        EXPECT_EQ(Controller(driver).TapCount(), 0);
        EXPECT_EQ(driver.Shows("Step4"), way.roof);
        EXPECT_FALSE(driver.Shows("Step2"));
        driver.Run(7);
        EXPECT_EQ(driver.Outcomes().empty(), !way.roof);
    }
}

}  // namespace
}  // namespace Vorlund::Brackwater::Testing
