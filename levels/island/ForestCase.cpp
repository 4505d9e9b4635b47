/*
 * Shows the choice board half a second after the start, then hands whatever is picked to
 * Level::RunIntoForest.
 */
#include "levels/island/ForestCase.h"

#include "engine/content/Binder.h"
#include "engine/content/ComponentRegistry.h"
#include "levels/common/LevelKit.h"
#include "levels/island/ForestRun.h"

namespace Vorlund::Brackwater {

TOLLYBROOK_COMPONENT(ForestCase);

void ForestCase::Bind(Engine::Binder& b) { b.Field("selection", selection); }

void ForestCase::Start() { StartRoutine(ShowBoard()); }

Engine::Routine ForestCase::ShowBoard() {
    co_await Engine::Wait(BOARD_DELAY);
    Level::ShowBoard(selection.Get());
}

// The item id is ignored, and the popup gets null properties.
void ForestCase::ExecuteAction(int32_t) { Level::RunIntoForest(); }

}  // namespace Vorlund::Brackwater
