/*
 * Waits, slides two gates apart, then hides step 1 and shows the choice board. The board comes
 * only after the move is finished, so no choice is offered while the gates are still moving.
 */
#include "levels/prison/Case14Controller.h"

#include "engine/content/Binder.h"
#include "engine/content/ComponentRegistry.h"
#include "game/flow/Config.h"
#include "levels/common/LevelKit.h"

namespace Vorlund::Brackwater {

TOLLYBROOK_COMPONENT(Case14Controller);

void Case14Controller::Bind(Engine::Binder& b) {
    b.Field("leftGate", leftGate);
    b.Field("rightGate", rightGate);
    b.Field("selection", selection);
    steps.Bind(b);
}

void Case14Controller::Start() { StartRoutine(OpenGates()); }

Engine::Routine Case14Controller::OpenGates() {
    co_await Engine::Wait(OPEN_AFTER);
    co_await Engine::MoveFor(OPEN_TIME, [this](float dt) {
        // At 5 units a second for 2.2 seconds each gate travels about 11 units, times LOCAL_SCALE.
        const float step = GATE_SPEED * Config::LOCAL_SCALE * dt;
        leftGate->transform.Translate(-step, 0);
        rightGate->transform.Translate(step, 0);
    });
    steps.Hide(1);
    Level::ShowBoard(selection.Get());
}

}  // namespace Vorlund::Brackwater
