#include <gtest/gtest.h>

#include "engine/tween/Ease.h"

using namespace Vorlund::Engine;

namespace {

// Values from the standard formulas. Three points, since curves of one family meet at 0.5
// (every symmetric curve, Linear too, passes 0.5 there): at 0.35 and 0.85 any two curves differ.
struct EaseCase {
    const char* name;
    Ease ease;
    float early;  // at t = 0.35
    float half;   // at t = 0.5
    float late;   // at t = 0.85
};

const EaseCase EASES[] = {
    {"Linear", Ease::Linear, 0.35f, 0.5f, 0.85f},
    {"InSine", Ease::InSine, 0.1473598f, 0.2928932f, 0.7665546f},
    {"OutSine", Ease::OutSine, 0.5224986f, 0.7071068f, 0.9723699f},
    {"InOutSine", Ease::InOutSine, 0.2730048f, 0.5f, 0.9455033f},
    {"InQuad", Ease::InQuad, 0.1225f, 0.25f, 0.7225f},
    {"OutQuad", Ease::OutQuad, 0.5775f, 0.75f, 0.9775f},
    {"InOutQuad", Ease::InOutQuad, 0.245f, 0.5f, 0.955f},
    {"InCubic", Ease::InCubic, 0.042875f, 0.125f, 0.614125f},
    {"OutCubic", Ease::OutCubic, 0.725375f, 0.875f, 0.996625f},
    {"InOutCubic", Ease::InOutCubic, 0.1715f, 0.5f, 0.9865f},
    {"InQuart", Ease::InQuart, 0.01500625f, 0.0625f, 0.5220062f},
    {"OutQuart", Ease::OutQuart, 0.8214937f, 0.9375f, 0.9994937f},
    {"InOutQuart", Ease::InOutQuart, 0.12005f, 0.5f, 0.99595f},
    {"InQuint", Ease::InQuint, 0.005252187f, 0.03125f, 0.4437053f},
    {"OutQuint", Ease::OutQuint, 0.8839709f, 0.96875f, 0.9999241f},
    {"InOutQuint", Ease::InOutQuint, 0.084035f, 0.5f, 0.998785f},
    {"InExpo", Ease::InExpo, 0.01104854f, 0.03125f, 0.3535534f},
    {"OutExpo", Ease::OutExpo, 0.9116117f, 0.96875f, 0.9972379f},
    {"InOutExpo", Ease::InOutExpo, 0.0625f, 0.5f, 0.9960938f},
    {"InCirc", Ease::InCirc, 0.0632503f, 0.1339746f, 0.4732173f},
    {"OutCirc", Ease::OutCirc, 0.7599342f, 0.8660254f, 0.988686f},
    {"InOutCirc", Ease::InOutCirc, 0.1429286f, 0.5f, 0.9769696f},
    {"InBack", Ease::InBack, -0.09261331f, -0.0876975f, 0.4297163f},
    {"OutBack", Ease::OutBack, 0.9769961f, 1.087697f, 1.029168f},
    {"InOutBack", Ease::InOutBack, -0.01922585f, 0.5f, 1.06824f},
    {"InElastic", Ease::InElastic, 0.005524272f, -0.015625f, -0.3535534f},
    {"OutElastic", Ease::OutElastic, 0.9558058f, 1.015625f, 0.9986189f},
    {"InOutElastic", Ease::InOutElastic, -0.03125f, 0.5f, 1.003671f},
    {"InBounce", Ease::InBounce, 0.1673437f, 0.234375f, 0.8298437f},
    {"OutBounce", Ease::OutBounce, 0.9264062f, 0.765625f, 0.9451562f},
    {"InOutBounce", Ease::InOutBounce, 0.1596875f, 0.5f, 0.9653125f},
};

TEST(EaseTest, EveryCurveStartsAtZeroEndsExactlyAtOneAndFollowsItsFormulaBetween) {
    for (const EaseCase& c : EASES) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ApplyEase(c.ease, 0.0f), 0.0f);
        EXPECT_EQ(ApplyEase(c.ease, 1.0f), 1.0f);
        EXPECT_NEAR(ApplyEase(c.ease, 0.35f), c.early, 2e-5f);
        EXPECT_NEAR(ApplyEase(c.ease, 0.5f), c.half, 2e-5f);
        EXPECT_NEAR(ApplyEase(c.ease, 0.85f), c.late, 2e-5f);
        // Just inside the ends the curve is close to them: no jump at either end (the
        // circular curves are steep there, hence the margin).
        EXPECT_NEAR(ApplyEase(c.ease, 1e-4f), 0.0f, 0.02f);
        EXPECT_NEAR(ApplyEase(c.ease, 1 - 1e-4f), 1.0f, 0.02f);
    }
}

}  // namespace
