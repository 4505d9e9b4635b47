/*
 * Shows the character introduction by handing its configured texts to TypedPages and starting at
 * page 0. Both the end of the pages and the bound "GoHome" method leave through GoHome.
 */
#include "game/flow/IntroGame.h"

#include "engine/content/Binder.h"
#include "engine/content/ComponentRegistry.h"
#include "framework/signals/GameSignals.h"
#include "framework/signals/Signals.h"
#include "game/flow/Config.h"

namespace Vorlund::Brackwater {

using Stick::Signals;

TOLLYBROOK_COMPONENT(IntroGame);

std::span<const std::string> IntroGame::Pages() const { return Config::INTRO_CHARACTER_STRING; }

void IntroGame::Start() { Present(0); }

void IntroGame::GoHome() {
    // The stop is sent before the click, so it cannot silence the click.
    Signals::Get<StopSound>().Dispatch();
    Signals::Get<PlaySoundAdditional>().Dispatch(SOUND_TYPE::BUTTON_CLICK);
    Signals::Get<HomeSignal>().Dispatch();
}

void IntroGame::Bind(Engine::Binder& b) {
    // The override replaces the base's Bind, so the base's own bindings need this call.
    TypedPages::Bind(b);
    b.Method("GoHome", &IntroGame::GoHome);
}

}  // namespace Vorlund::Brackwater
