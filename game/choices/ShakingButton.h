#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace Vorlund::Brackwater {

// The idle pulse of a button: now and then it squeezes and springs back, so a screen at
// rest still invites a tap. Board items pulse the same way.
class ShakingButton final : public Engine::Component {
public:
    bool isAutoRun = true;
    float scaleSize = 0.3f;
    float scaleTime = 0.8f;
    int randomTimeInterval = 5;

    // Waits a random time up to `randomTimeInterval` seconds, pulses for `scaleTime`
    // seconds, restores the scale it found, and again, until its object hides.
    static Engine::Routine Pulse(Engine::Ref<Engine::SceneObject> target, float scaleSize, float scaleTime,
                                 int randomTimeInterval);

    void RunShaking();

    void Bind(Engine::Binder& b) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Vector3 restScale{1, 1, 1};
    bool running = false;
};

}  // namespace Vorlund::Brackwater
