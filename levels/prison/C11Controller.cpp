#include "levels/prison/C11Controller.h"

#include "engine/content/Binder.h"
#include "engine/content/ComponentRegistry.h"
#include "levels/common/LevelKit.h"

namespace Vorlund::Brackwater {

TOLLYBROOK_COMPONENT(C11Controller);

void C11Controller::Bind(Engine::Binder& b) { b.Field("selection", selection); }

void C11Controller::Start() { StartRoutine(LookRound()); }

Engine::Routine C11Controller::LookRound() {
    co_await Engine::Wait(BOARD_DELAY);
    Level::ShowBoard(selection.Get());
}

}  // namespace Vorlund::Brackwater
