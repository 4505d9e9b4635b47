/*
 * Times a short failure scene: Start launches Rise, which plays the impact sound after 1.2 s and
 * fails the case 1.8 s later, 3 s in all. It moves no object itself.
 */
#include "levels/prison/Case8UpController.h"

#include "engine/content/ComponentRegistry.h"
#include "framework/signals/GameSignals.h"
#include "framework/signals/Signals.h"
#include "levels/common/LevelKit.h"

namespace Vorlund::Brackwater {

TOLLYBROOK_COMPONENT(Case8UpController);

void Case8UpController::Start() { StartRoutine(Rise()); }

Engine::Routine Case8UpController::Rise() {
    co_await Engine::Wait(HIT_AT);
    Stick::Signals::Get<PlaySound>().Dispatch(SOUND_TYPE::BODY_HITTING);
    co_await Engine::Wait(FAIL_AFTER);
    Level::Fail(*this, FAIL_CODE, CAPTION_FIELD);
}

}  // namespace Vorlund::Brackwater
