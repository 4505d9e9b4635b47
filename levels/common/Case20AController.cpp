/*
 * Waits LEAVE_AT seconds from Start, then hands over to Level::AutoNext without needing any input
 * from the player.
 */
#include "levels/common/Case20AController.h"

#include "engine/content/ComponentRegistry.h"
#include "levels/common/LevelKit.h"

namespace Vorlund::Brackwater {

TOLLYBROOK_COMPONENT(Case20AController);

void Case20AController::Start() { StartRoutine(PassBy()); }

Engine::Routine Case20AController::PassBy() {
    co_await Engine::Wait(LEAVE_AT);
    Level::AutoNext(*this);
}

}  // namespace Vorlund::Brackwater
