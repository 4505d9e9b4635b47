/*
 * Shows one step object at a time and moves on with each press. stepIndex is the only state; it is
 * bound, so a template can start at a later step.
 */
#include "game/flow/IntroGameNext.h"

#include "engine/content/Binder.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/core/SceneObject.h"
#include "framework/signals/GameSignals.h"
#include "framework/signals/Signals.h"

namespace Vorlund::Brackwater {

TOLLYBROOK_COMPONENT(IntroGameNext);

void IntroGameNext::ShowStep(int32_t index, bool shown) {
    // Guards against a bound stepIndex outside the list; empty references are passed over too.
    if (index < 0 || static_cast<std::size_t>(index) >= steps.size()) return;
    if (Engine::SceneObject* step = steps[static_cast<std::size_t>(index)].Get()) step->SetActive(shown);
}

void IntroGameNext::Start() {
    for (int32_t i = 0; i < static_cast<int32_t>(steps.size()); ++i) ShowStep(i, false);
    ShowStep(stepIndex, true);
}

void IntroGameNext::Next() {
    // With three steps, a tap at index 2 gives 3 >= 3 and goes home. An empty list goes home on
    // the first tap.
    if (stepIndex + 1 >= static_cast<int32_t>(steps.size())) {
        Stick::Signals::Get<HomeSignal>().Dispatch();
        return;
    }
    ShowStep(stepIndex, false);
    ++stepIndex;
    ShowStep(stepIndex, true);
}

void IntroGameNext::OnPointerDown(const Engine::PointerEvent&) { Next(); }

void IntroGameNext::Bind(Engine::Binder& b) {
    b.Field("steps", steps);
    b.Field("stepIndex", stepIndex);
    b.Method("Next", &IntroGameNext::Next);
}

}  // namespace Vorlund::Brackwater
