/*
 * Plays a timed exchange of looks between two eye components and then moves on. Start switches
 * both objects off and launches EyeToEye, which calls the looks at about 3, 6 and 9 s and leaves
 * just after 11 s.
 */
#include "levels/prison/EyeCom.h"

#include "engine/content/Binder.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/core/SceneObject.h"
#include "levels/common/LevelKit.h"
#include "levels/prison/MouseEyeCom.h"
#include "levels/prison/StickManEyeCom.h"

namespace Vorlund::Brackwater {

TOLLYBROOK_COMPONENT(EyeCom);

void EyeCom::Bind(Engine::Binder& b) {
    b.Field("stickManEye", stickManEye);
    b.Field("mouseEye", mouseEye);
}

void EyeCom::Start() {
    // Switched off before the routine starts, so the first pause passes with both inactive.
    stickManEye->Owner().SetActive(false);
    mouseEye->Owner().SetActive(false);
    StartRoutine(EyeToEye());
}

Engine::Routine EyeCom::EyeToEye() {
    co_await Engine::Wait(EYE_PAUSE);
    stickManEye->LookFirst();
    co_await Engine::Wait(EYE_PAUSE);
    mouseEye->Look();
    co_await Engine::Wait(EYE_PAUSE);
    stickManEye->LookSecond();
    co_await Engine::Wait(LAST_LOOK);
    co_await Engine::NextFrame();
    Level::AutoNext(*this);
}

}  // namespace Vorlund::Brackwater
