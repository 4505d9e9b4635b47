#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"

namespace Vorlund::Brackwater {

// The pointing hand that shows where to tap. One pulse shows it for half a second; a series
// repeats pulses with a limit counted before the comparison, so the call that would exceed
// the limit ends the series instead of pulsing. Scheduled calls, so pulses go on while the
// scene's routines are stopped. Sits on an object that stays active (the case root).
class TapHint final : public Engine::Component {
public:
    static constexpr float PULSE_TIME = 0.5f;

    Engine::Ref<Engine::SceneObject> hint;

    void Bind(Engine::Binder& b) override;
    void Awake() override;

    void Pulse();
    // limit 0: no limit.
    void StartPulses(float first, float period, int32_t limit);
    void StopPulses();
    int32_t PulseCount() const { return pulses_; }

private:
    void Beat();
    void HideHint();

    int32_t limit_ = 0;
    int32_t count_ = 0;   // calls of the series, the one that ends it included
    int32_t pulses_ = 0;  // pulses shown
};

}  // namespace Vorlund::Brackwater
