#include "levels/prison/Floor33Controller.h"

#include "engine/content/Binder.h"
#include "engine/content/ComponentRegistry.h"
#include "levels/common/LevelKit.h"

namespace Vorlund::Brackwater {

TOLLYBROOK_COMPONENT(Floor33Controller);

void Floor33Controller::Bind(Engine::Binder& b) { b.Field("selection", selection); }

void Floor33Controller::Start() {
    if (!selection) return;
    Level::HideBoard(selection.Get());
    StartRoutine(LookRound());
}

Engine::Routine Floor33Controller::LookRound() {
    co_await Engine::Wait(BOARD_DELAY);
    Level::ShowBoard(selection.Get());
}

}  // namespace Vorlund::Brackwater
