/*
 * Shakes its object on each enable and hides it after the same SHOW_TIME, so activating the object
 * again replays the whole show.
 */
#include "game/choices/LuckyShow.h"

#include "engine/content/ComponentRegistry.h"
#include "engine/tween/Tween.h"

namespace Vorlund::Brackwater {

TOLLYBROOK_COMPONENT(LuckyShow);

void LuckyShow::OnEnable() {
    Engine::Tween::ShakeRotation(gameObject(), SHOW_TIME, SHAKE_STRENGTH, SHAKE_VIBRATO, SHAKE_RANDOMNESS, true);
    StartRoutine(HideLater());
}

Engine::Routine LuckyShow::HideLater() {
    co_await Engine::Wait(SHOW_TIME);
    gameObject()->SetActive(false);
}

}  // namespace Vorlund::Brackwater
