/*
 * Waits, slides two gates apart with a door sound, waits again and goes on through Level::Next
 * with index 0, the same outcome ListOutcomes reports.
 */
#include "levels/prison/Case11Controller.h"

#include "engine/content/Binder.h"
#include "engine/content/ComponentRegistry.h"
#include "framework/signals/GameSignals.h"
#include "framework/signals/Signals.h"
#include "game/flow/Config.h"
#include "levels/common/LevelKit.h"

namespace Vorlund::Brackwater {

TOLLYBROOK_COMPONENT(Case11Controller);

void Case11Controller::Bind(Engine::Binder& b) {
    b.Field("leftGate", leftGate);
    b.Field("rightGate", rightGate);
}

void Case11Controller::Start() { StartRoutine(OpenGates()); }

Engine::Routine Case11Controller::OpenGates() {
    co_await Engine::Wait(OPEN_AFTER);
    Stick::Signals::Get<PlaySound>().Dispatch(SOUND_TYPE::ELEVATOR_DOOR);
    co_await Engine::MoveFor(OPEN_TIME, [this](float dt) {
        // Scaling by dt keeps the travel independent of the frame rate: 3 units a second for 1.5
        // seconds moves each gate about 4.5 units, times LOCAL_SCALE.
        const float step = GATE_SPEED * Config::LOCAL_SCALE * dt;
        leftGate->transform.Translate(-step, 0);
        rightGate->transform.Translate(step, 0);
    });
    co_await Engine::Wait(LEAVE_AFTER);
    Level::Next(*this, 0);
}

}  // namespace Vorlund::Brackwater
