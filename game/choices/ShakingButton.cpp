#include "game/choices/ShakingButton.h"

#include "engine/content/Binder.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/core/Random.h"

namespace Vorlund::Brackwater {

TOLLYBROOK_COMPONENT(ShakingButton);

void ShakingButton::Bind(Engine::Binder& b) {
    b.Field("isAutoRun", isAutoRun);
    b.Field("scaleSize", scaleSize);
    b.Field("scaleTime", scaleTime);
    b.Field("randomTimeInterval", randomTimeInterval);
}

// Routines end when the object hides, so the loop starts again with every showing.
void ShakingButton::OnEnable() {
    if (isAutoRun) RunShaking();
}

void ShakingButton::OnDisable() {
    if (!running) return;
    running = false;
    transform().localScale = restScale;  // a pulse cut short leaves no squeeze behind
}

void ShakingButton::RunShaking() {
    if (running) return;
    restScale = transform().localScale;
    running = StartRoutine(Pulse(gameObject(), scaleSize, scaleTime, randomTimeInterval)) != 0;
}

Engine::Routine ShakingButton::Pulse(Engine::Ref<Engine::SceneObject> target, float scaleSize, float scaleTime,
                                     int randomTimeInterval) {
    for (;;) {
        co_await Engine::Wait(Engine::Random::Range(0.0f, static_cast<float>(randomTimeInterval)));
        if (!target) co_return;
        Engine::Transform& t = target->transform;
        const Engine::Vector3 start = t.localScale;
        const float quarter = scaleTime / 4;
        // Shrink, grow back, then a smaller echo of both.
        const float rates[] = {-scaleSize, scaleSize, -scaleSize / 2, scaleSize / 2};
        for (const float rate : rates) {
            co_await Engine::MoveFor(quarter, [&t, rate](float dt) {
                t.localScale.x += rate * dt;
                t.localScale.y += rate * dt;
            });
        }
        t.localScale = start;
    }
}

}  // namespace Vorlund::Brackwater
