#include <gtest/gtest.h>

#include "engine/tween/Ease.h"

using namespace Vorlund::Engine;

namespace {

struct EaseCase {
    const char* name;
    Ease ease;
    float half;  // the curve's value at t = 0.5
};

const EaseCase EASES[] = {
    {"Linear", Ease::Linear, 0.5f},
    {"InSine", Ease::InSine, 0.2928932f},       {"OutSine", Ease::OutSine, 0.7071068f},
    {"InOutSine", Ease::InOutSine, 0.5f},
    {"InQuad", Ease::InQuad, 0.25f},            {"OutQuad", Ease::OutQuad, 0.75f},
    {"InOutQuad", Ease::InOutQuad, 0.5f},
    {"InCubic", Ease::InCubic, 0.125f},         {"OutCubic", Ease::OutCubic, 0.875f},
    {"InOutCubic", Ease::InOutCubic, 0.5f},
    {"InQuart", Ease::InQuart, 0.0625f},        {"OutQuart", Ease::OutQuart, 0.9375f},
    {"InOutQuart", Ease::InOutQuart, 0.5f},
    {"InQuint", Ease::InQuint, 0.03125f},       {"OutQuint", Ease::OutQuint, 0.96875f},
    {"InOutQuint", Ease::InOutQuint, 0.5f},
    {"InExpo", Ease::InExpo, 0.03125f},         {"OutExpo", Ease::OutExpo, 0.96875f},
    {"InOutExpo", Ease::InOutExpo, 0.5f},
    {"InCirc", Ease::InCirc, 0.1339746f},       {"OutCirc", Ease::OutCirc, 0.8660254f},
    {"InOutCirc", Ease::InOutCirc, 0.5f},
    {"InBack", Ease::InBack, -0.0876975f},      {"OutBack", Ease::OutBack, 1.0876975f},
    {"InOutBack", Ease::InOutBack, 0.5f},
    {"InElastic", Ease::InElastic, -0.015625f}, {"OutElastic", Ease::OutElastic, 1.015625f},
    {"InOutElastic", Ease::InOutElastic, 0.5f},
    {"InBounce", Ease::InBounce, 0.234375f},    {"OutBounce", Ease::OutBounce, 0.765625f},
    {"InOutBounce", Ease::InOutBounce, 0.5f},
};

TEST(EaseTest, EveryCurveStartsAtZeroEndsExactlyAtOneAndPassesItsHalfwayValue) {
    for (const EaseCase& c : EASES) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ApplyEase(c.ease, 0.0f), 0.0f);
        EXPECT_EQ(ApplyEase(c.ease, 1.0f), 1.0f);
        EXPECT_NEAR(ApplyEase(c.ease, 0.5f), c.half, 1e-5f);
        // Just inside the ends the curve is close to them: no jump at either end (the
        // circular curves are steep there, hence the margin).
        EXPECT_NEAR(ApplyEase(c.ease, 1e-4f), 0.0f, 0.02f);
        EXPECT_NEAR(ApplyEase(c.ease, 1 - 1e-4f), 1.0f, 0.02f);
    }
}

}  // namespace
