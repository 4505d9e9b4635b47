/*
 * Shows a hint object and schedules its hiding, once or as a repeating series.
 */
#include "levels/common/TapHint.h"

#include "engine/content/Binder.h"
#include "engine/content/ComponentRegistry.h"

namespace Vorlund::Brackwater {

TOLLYBROOK_COMPONENT(TapHint);

void TapHint::Bind(Engine::Binder& b) {
    b.Field("hint", hint);
    b.Method("Beat", &TapHint::Beat);
    b.Method("HideHint", &TapHint::HideHint);
}

void TapHint::Awake() { HideHint(); }

void TapHint::Pulse() {
    if (hint) hint->SetActive(true);
    ++pulses_;
    Invoke("HideHint", PULSE_TIME);
}

void TapHint::StartPulses(float first, float period, int32_t limit) {
    // Ends a running series first, so two never overlap.
    StopPulses();
    limit_ = limit;
    count_ = 0;
    InvokeRepeating("Beat", first, period);
}

// Cancels only Beat; a pending HideHint still runs and clears a visible hint.
void TapHint::StopPulses() { CancelInvoke("Beat"); }

void TapHint::Beat() {
    // With limit 3, calls 1 to 3 pulse and the fourth stops the series.
    if (limit_ > 0 && ++count_ > limit_) {
        StopPulses();
        return;
    }
    Pulse();
}

void TapHint::HideHint() {
    if (hint) hint->SetActive(false);
}

}  // namespace Vorlund::Brackwater
