/*
 * Swings an object's scale between its resting size and a larger or smaller one with an endless
 * tween. Awake records the resting scale from x, and OnEnable and OnDisable both return to it.
 */
#include "engine/visual/Pulse.h"

#include "engine/content/Binder.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/content/DrawingsShown.h"
#include "engine/tween/Tween.h"

namespace Vorlund::Engine {

TOLLYBROOK_COMPONENT(Pulse);
// Drawn ahead at its largest: every size of the pulse is a smaller copy of that one.
TOLLYBROOK_DRAWINGS_SHOWN(Pulse, [](const DrawingsShown::Entry& pulse, std::vector<DrawingsShown::Picture>& shown) {
    const nlohmann::json* scale = pulse.Field("scale");
    // A missing or non-numeric scale falls back to the default of a fresh Pulse.
    const float largest = scale && scale->is_number() ? scale->get<float>() : Pulse().scale;
    if (largest > 1) shown.push_back({"", &pulse.Node(), largest});
});

void Pulse::Awake() { restScale_ = transform().localScale.x; }

void Pulse::OnEnable() {
    transform().localScale = {restScale_, restScale_, 1};
    if (period <= 0) return;
    // Each leg takes half the period: at 1.2 s it grows for 0.6 s and shrinks for 0.6 s.
    Tween::Scale(gameObject(), restScale_ * scale, period * 0.5f)
        .SetEase(Ease::InOutSine)
        .SetDelay(delay)
        .SetLoops(-1, LoopType::Yoyo);
}

void Pulse::OnDisable() {
    Tween::Kill(gameObject());
    transform().localScale = {restScale_, restScale_, 1};
}

void Pulse::Bind(Binder& b) {
    b.Field("scale", scale);
    b.Field("period", period);
    b.Field("delay", delay);
}

}  // namespace Vorlund::Engine
