/*
 * Starts a looped sound and a timed sideways slide together, then asks the case to go on once the
 * slide has ended.
 */
#include "levels/prison/InPileController.h"

#include "engine/content/Binder.h"
#include "engine/content/ComponentRegistry.h"
#include "framework/signals/GameSignals.h"
#include "framework/signals/Signals.h"
#include "game/flow/Case.h"
#include "game/flow/Config.h"
#include "levels/common/Slide.h"

namespace Vorlund::Brackwater {

TOLLYBROOK_COMPONENT(InPileController);

void InPileController::Bind(Engine::Binder& b) { b.Field("stickObject", stickObject); }

void InPileController::Start() {
    Stick::Signals::Get<PlaySoundLoop>().Dispatch(SOUND_TYPE::CRAWL);
    StartRoutine(Crawl());
}

Engine::Routine InPileController::Crawl() {
    // At 1.7 units a second for 7 seconds the slide covers 11.9 units, before the world scale.
    co_await Level::SlideX(stickObject, SPEED * Config::LOCAL_SCALE, CRAWL_TIME);
    if (Case* window = GetComponent<Case>()) window->AutoNext();
}

}  // namespace Vorlund::Brackwater
