/*
 * Plays the click sound and then dispatches GoToTheCase with targetCaseId. A tap and the bound
 * Jump method share this one path, and ListOutcomes reports the same id that is dispatched.
 */
#include "levels/common/CaseJumpTap.h"

#include "engine/content/Binder.h"
#include "engine/content/ComponentRegistry.h"
#include "framework/signals/GameSignals.h"
#include "framework/signals/Signals.h"

namespace Vorlund::Brackwater {

TOLLYBROOK_COMPONENT(CaseJumpTap);

void CaseJumpTap::Bind(Engine::Binder& b) {
    b.Field("targetCaseId", targetCaseId);
    b.Method("Jump", &CaseJumpTap::Jump);
}

void CaseJumpTap::OnPointerDown(const Engine::PointerEvent&) { Jump(); }

void CaseJumpTap::Jump() {
    Stick::Signals::Get<PlaySoundAdditional>().Dispatch(SOUND_TYPE::BUTTON_CLICK);
    Stick::Signals::Get<GoToTheCase>().Dispatch(targetCaseId);
}

}  // namespace Vorlund::Brackwater
