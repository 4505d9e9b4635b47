/*
 * Moves the hero, then the scenery, then stops the sound and shows the board, each step waiting
 * for the one before.
 */
#include "levels/prison/PipeController.h"

#include "engine/content/Binder.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/core/SceneObject.h"
#include "framework/signals/GameSignals.h"
#include "framework/signals/Signals.h"
#include "game/flow/Config.h"
#include "levels/common/LevelKit.h"
#include "levels/common/Slide.h"

namespace Vorlund::Brackwater {

TOLLYBROOK_COMPONENT(PipeController);

void PipeController::Bind(Engine::Binder& b) {
    b.Field("stickPile", stickPile);
    b.Field("background", background);
    b.Field("selection", selection);
}

void PipeController::Start() { StartRoutine(CrawlOut()); }

Engine::Routine PipeController::CrawlOut() {
    co_await Level::SlideX(stickPile, SPEED * Config::LOCAL_SCALE, PILE_TIME);
    // The minus sign sends the background the other way, 14.4 units (3 × 4.8) before the world
    // scale, so the hero seems to go on after his own 0.9 units.
    co_await Level::SlideX(background, -SPEED * Config::LOCAL_SCALE, SCROLL_TIME);
    Stick::Signals::Get<StopSound>().Dispatch();
    Level::ShowBoard(selection.Get());
}

}  // namespace Vorlund::Brackwater
