/*
 * Turns a tween's linear progress into eased progress. ApplyEase settles both ends first, then
 * evaluates one formula per curve; the power and bounce families share the helpers above it.
 * In-out forms run a half-size in curve up to t = 0.5 and its mirror image after that, so the two
 * branches have to meet at 0.5. The result depends on the arguments alone, with no state between
 * calls.
 */
#include "engine/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace Vorlund::Engine {

namespace {

constexpr float PI = std::numbers::pi_v<float>;
constexpr float BACK = 1.70158f;
constexpr float BACK_IN_OUT = BACK * 1.525f;

// Four parabolas n * x * x + floor, each shifted so that x is 0 at its lowest point. The floors 0,
// 0.75, 0.9375 and 0.984375 fit the shrinking widths, so neighbours join at 1: the first ends at t
// = 1 / 2.75 with 7.5625 / 7.5625 = 1, and the second starts there with x = -0.5 / 2.75, giving
// 0.25 + 0.75 = 1. Changing one constant alone opens a jump.
float OutBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// In, out and in-out forms of a power curve.
float InPower(float t, int n) { return std::pow(t, static_cast<float>(n)); }
float OutPower(float t, int n) { return 1 - std::pow(1 - t, static_cast<float>(n)); }
// The factor 2^(n-1) makes the first half end at 0.5: for n = 3, 4 * 0.125 = 0.5, and the second
// half starts from 1 - 1 / 2 = 0.5.
float InOutPower(float t, int n) {
    return t < 0.5f ? std::pow(2.0f, static_cast<float>(n - 1)) * std::pow(t, static_cast<float>(n))
                    : 1 - std::pow(-2 * t + 2, static_cast<float>(n)) / 2;
}

}  // namespace

float ApplyEase(Ease ease, float t) {
    // The formulas below don't all reach the ends by themselves: InExpo would give 2^-10, about
    // 0.001, at t = 0. The cut-offs also keep the square roots of the Circ curves from going
    // negative.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return 1 - std::cos(t * PI / 2);
        case Ease::OutSine: return std::sin(t * PI / 2);
        case Ease::InOutSine: return -(std::cos(PI * t) - 1) / 2;
        case Ease::InQuad: return InPower(t, 2);
        case Ease::OutQuad: return OutPower(t, 2);
        case Ease::InOutQuad: return InOutPower(t, 2);
        case Ease::InCubic: return InPower(t, 3);
        case Ease::OutCubic: return OutPower(t, 3);
        case Ease::InOutCubic: return InOutPower(t, 3);
        case Ease::InQuart: return InPower(t, 4);
        case Ease::OutQuart: return OutPower(t, 4);
        case Ease::InOutQuart: return InOutPower(t, 4);
        case Ease::InQuint: return InPower(t, 5);
        case Ease::OutQuint: return OutPower(t, 5);
        case Ease::InOutQuint: return InOutPower(t, 5);
        case Ease::InExpo: return std::pow(2.0f, 10 * t - 10);
        case Ease::OutExpo: return 1 - std::pow(2.0f, -10 * t);
        case Ease::InOutExpo:
            return t < 0.5f ? std::pow(2.0f, 20 * t - 10) / 2 : (2 - std::pow(2.0f, -20 * t + 10)) / 2;
        case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
        case Ease::OutCirc: return std::sqrt(1 - (t - 1) * (t - 1));
        case Ease::InOutCirc:
            return t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) / 2
                            : (std::sqrt(1 - (-2 * t + 2) * (-2 * t + 2)) + 1) / 2;
        // Falls below 0 before it rises, to about -0.1 near t = 0.42.
        case Ease::InBack: return (BACK + 1) * t * t * t - BACK * t * t;
        case Ease::OutBack: {
            float u = t - 1;
            return 1 + (BACK + 1) * u * u * u + BACK * u * u;
        }
        case Ease::InOutBack:
            return t < 0.5f ? (4 * t * t * ((BACK_IN_OUT + 1) * 2 * t - BACK_IN_OUT)) / 2
                            : ((2 * t - 2) * (2 * t - 2) * ((BACK_IN_OUT + 1) * (t * 2 - 2) + BACK_IN_OUT) + 2) / 2;
        case Ease::InElastic:
            return -std::pow(2.0f, 10 * t - 10) * std::sin((t * 10 - 10.75f) * (2 * PI / 3));
        case Ease::OutElastic:
            return std::pow(2.0f, -10 * t) * std::sin((t * 10 - 0.75f) * (2 * PI / 3)) + 1;
        // At t = 0.5 the sine is -1 and the power is 1, so both branches give 0.5.
        case Ease::InOutElastic: {
            float s = std::sin((20 * t - 11.125f) * (2 * PI / 4.5f));
            return t < 0.5f ? -(std::pow(2.0f, 20 * t - 10) * s) / 2 : (std::pow(2.0f, -20 * t + 10) * s) / 2 + 1;
        }
        case Ease::InBounce: return 1 - OutBounce(1 - t);
        case Ease::OutBounce: return OutBounce(t);
        case Ease::InOutBounce: return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
    }
    // Every enumerator returns above; a value outside them eases linearly.
    return t;
}

}  // namespace Vorlund::Engine
