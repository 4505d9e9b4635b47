/*
 * Each frame moves the group sideways and turns it round at either bound, counting the turns. Too
 * many turns fail the level, and isDie keeps that to a single time.
 */
#include "levels/prison/RunFromMouseCom.h"

#include "engine/content/Binder.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "framework/signals/GameSignals.h"
#include "framework/signals/Signals.h"
#include "levels/common/LevelKit.h"

namespace Vorlund::Brackwater {

TOLLYBROOK_COMPONENT(RunFromMouseCom);

void RunFromMouseCom::Bind(Engine::Binder& b) { b.Field("runGroup", runGroup); }

void RunFromMouseCom::Start() {
    Stick::Signals::Get<PlaySoundLoop>().Dispatch(SOUND_TYPE::RAT_SQUEAL);
    runGroup->transform.localScale = {1, 1, 1};
    direction = 1;
}

void RunFromMouseCom::Update() {
    // Tested before the move, so the fourth turn brings the fail on the following frame.
    if (turns > MAX_TURNS && !isDie) {
        isDie = true;
        Level::Fail(*this, FAIL_CODE, CAPTION_FIELD);
        Stick::Signals::Get<StopSound>().Dispatch();
    }
    Engine::Vector3& at = runGroup->transform.localPosition;
    at.x += SPEED * direction * Engine::Time::DeltaTime();
    // Testing the direction too stops an overshoot from turning twice: sent back from 15.6, the
    // group may still be past 15 a frame later.
    if (direction > 0 && at.x >= BOUND) Turn(-1);
    else if (direction < 0 && at.x <= -BOUND) Turn(1);
}

void RunFromMouseCom::Turn(float newDirection) {
    direction = newDirection;
    // A scale of -1 mirrors the group, so it faces the way it runs.
    runGroup->transform.localScale.x = newDirection;
    ++turns;
}

}  // namespace Vorlund::Brackwater
