/*
 * Plays a fixed timeline from Start to a fail: a wait, two gates sliding apart with sounds, a
 * short pause, then Level::Fail with the same code and caption that ListOutcomes reports.
 */
#include "levels/prison/Case10Controller.h"

#include "engine/content/Binder.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/core/SceneObject.h"
#include "framework/signals/GameSignals.h"
#include "framework/signals/Signals.h"
#include "game/flow/Config.h"
#include "levels/common/LevelKit.h"

namespace Vorlund::Brackwater {

TOLLYBROOK_COMPONENT(Case10Controller);

void Case10Controller::Bind(Engine::Binder& b) {
    b.Field("leftGate", leftGate);
    b.Field("rightGate", rightGate);
}

void Case10Controller::Start() { StartRoutine(OpenGates()); }

Engine::Routine Case10Controller::OpenGates() {
    co_await Engine::Wait(OPEN_AT);
    Stick::Signals::Get<PlaySound>().Dispatch(SOUND_TYPE::ELEVATOR_DOOR);
    float opened = 0;
    bool talking = false;
    // The lambda can hold opened and talking by reference because they live in this routine's
    // frame, which waits here until the move ends.
    co_await Engine::MoveFor(OPEN_TIME, [&](float dt) {
        float step = DOOR_SPEED * Config::LOCAL_SCALE * dt;
        leftGate->transform.Translate(-step, 0);
        rightGate->transform.Translate(step, 0);
        opened += dt;
        // The talking flag sends the sound once, on the first frame at or past 0.6 seconds, since
        // frame times seldom hit that value exactly.
        if (!talking && opened >= TALK_AT) {
            talking = true;
            Stick::Signals::Get<PlaySoundAdditional>().Dispatch(SOUND_TYPE::TALKING);
        }
    });
    co_await Engine::Wait(FAIL_AFTER);
    Level::Fail(*this, FAIL_CODE, CAPTION_FIELD);
}

}  // namespace Vorlund::Brackwater
