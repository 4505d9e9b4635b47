/*
 * Waits LEAVE_AFTER seconds and then goes to the next case; Start launches the single routine that
 * does this.
 */
#include "levels/prison/Floor33StairsController.h"

#include "engine/content/ComponentRegistry.h"
#include "levels/common/LevelKit.h"

namespace Vorlund::Brackwater {

TOLLYBROOK_COMPONENT(Floor33StairsController);

void Floor33StairsController::Start() { StartRoutine(HurryOn()); }

Engine::Routine Floor33StairsController::HurryOn() {
    co_await Engine::Wait(LEAVE_AFTER);
    Level::AutoNext(*this);
}

}  // namespace Vorlund::Brackwater
