/*
 * Starts a sound and a timed spin, then fails the level when the spin ends, whatever the player
 * does.
 */
#include "levels/prison/WashingMachine.h"

#include "engine/content/Binder.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/core/SceneObject.h"
#include "framework/signals/GameSignals.h"
#include "framework/signals/Signals.h"
#include "levels/common/LevelKit.h"

namespace Vorlund::Brackwater {

TOLLYBROOK_COMPONENT(WashingMachine);

void WashingMachine::Bind(Engine::Binder& b) { b.Field("stickMan", stickMan); }

void WashingMachine::Start() {
    Stick::Signals::Get<PlaySound>().Dispatch(SOUND_TYPE::WASHING);
    StartRoutine(Spin());
}

Engine::Routine WashingMachine::Spin() {
    // Scaling by dt keeps the turn independent of the frame rate: 3 seconds give about 3000
    // degrees, a little over eight turns.
    co_await Engine::MoveFor(MAX_TIME, [this](float dt) { stickMan->transform.localEulerAngles.z += TURN_SPEED * dt; });
    Level::Fail(*this, FAIL_CODE, CAPTION_FIELD);
}

}  // namespace Vorlund::Brackwater
