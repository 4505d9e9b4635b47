#pragma once

namespace Vorlund::Engine {

// The shape of a tween's progress over its duration (the standard set of easing curves).
enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};

// What a tween uses unless told otherwise: quick start, soft landing.
inline constexpr Ease DEFAULT_EASE = Ease::OutQuad;

// Eased progress for t in [0, 1]; exactly 0 at t <= 0 and exactly 1 at t >= 1, so a
// tween lands on its end value. Back and Elastic leave [0, 1] in between.
float ApplyEase(Ease ease, float t);

}  // namespace Vorlund::Engine
