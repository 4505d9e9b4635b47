/*
 * Offers one bound method that plays the click sound and dispatches FirstCaseSignal, the same pair
 * as Map::GoToFirstCase; starting the chapter is left to the signal's listeners.
 */
#include "game/economy/MapCoverPanel.h"

#include "engine/content/Binder.h"
#include "engine/content/ComponentRegistry.h"
#include "framework/signals/GameSignals.h"
#include "framework/signals/Signals.h"

namespace Vorlund::Brackwater {

TOLLYBROOK_COMPONENT(MapCoverPanel);

void MapCoverPanel::Bind(Engine::Binder& b) { b.Method("GoToFirstCase", &MapCoverPanel::GoToFirstCase); }

void MapCoverPanel::GoToFirstCase() {
    Stick::Signals::Get<PlaySound>().Dispatch(SOUND_TYPE::BUTTON_CLICK);
    Stick::Signals::Get<FirstCaseSignal>().Dispatch();
}

}  // namespace Vorlund::Brackwater
