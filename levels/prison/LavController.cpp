/*
 * Plays a fixed chain of timed sounds and then leaves with outcome 0, with no input from the
 * player.
 */
#include "levels/prison/LavController.h"

#include "engine/content/ComponentRegistry.h"
#include "framework/signals/GameSignals.h"
#include "framework/signals/Signals.h"
#include "game/flow/Case.h"
#include "game/profile/UserProfile.h"

namespace Vorlund::Brackwater {

TOLLYBROOK_COMPONENT(LavController);

void LavController::Start() {
    UserProfile::SetFinishTutorialOld(true);
    StartRoutine(Overflow());
}

Engine::Routine LavController::Overflow() {
    // Each wait counts from the end of the one before: pop at 1.2 s, overflow at 2.0 s, departure
    // at 3.0 s.
    co_await Engine::Wait(POP_AT);
    Stick::Signals::Get<PlaySound>().Dispatch(SOUND_TYPE::SINK_POP);
    co_await Engine::Wait(OVERFLOW_AFTER);
    Stick::Signals::Get<PlaySound>().Dispatch(SOUND_TYPE::SINK_OVER);
    co_await Engine::Wait(LEAVE_AFTER);
    if (Case* window = GetComponent<Case>()) window->NavigateNext(0);
}

}  // namespace Vorlund::Brackwater
