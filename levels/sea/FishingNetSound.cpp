/*
 * Sends the FISHING_NET sound once, 1.7 seconds after Start; the delay is a fixed time and is not
 * tied to any animation.
 */
#include "levels/sea/FishingNetSound.h"

#include "engine/content/ComponentRegistry.h"
#include "framework/signals/GameSignals.h"
#include "framework/signals/Signals.h"

namespace Vorlund::Brackwater {

TOLLYBROOK_COMPONENT(FishingNetSound);

void FishingNetSound::Start() { StartRoutine(Splash()); }

Engine::Routine FishingNetSound::Splash() {
    co_await Engine::Wait(SOUND_TIME);
    Stick::Signals::Get<PlaySound>().Dispatch(SOUND_TYPE::FISHING_NET);
}

}  // namespace Vorlund::Brackwater
