#include "engine/visual/Pulse.h"

#include "engine/content/Binder.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/tween/Tween.h"

namespace Vorlund::Engine {

TOLLYBROOK_COMPONENT(Pulse);

void Pulse::Awake() { restScale_ = transform().localScale.x; }

void Pulse::OnEnable() {
    transform().localScale = {restScale_, restScale_, 1};
    if (period <= 0) return;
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
