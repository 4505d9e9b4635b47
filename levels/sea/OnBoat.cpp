/*
 * Slides the background left for 5 seconds, 4 × 5 = 20 units times LOCAL_SCALE, then sends the
 * level on; Row awaits the slide, so AutoNext comes only after it.
 */
#include "levels/sea/OnBoat.h"

#include "engine/content/Binder.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/core/SceneObject.h"
#include "game/flow/Config.h"
#include "levels/common/LevelKit.h"
#include "levels/common/Slide.h"

namespace Vorlund::Brackwater {

TOLLYBROOK_COMPONENT(OnBoat);

void OnBoat::Bind(Engine::Binder& b) { b.Field("background", background); }

void OnBoat::Start() { StartRoutine(Row()); }

Engine::Routine OnBoat::Row() {
    co_await Level::SlideX(background, -SPEED * Config::LOCAL_SCALE, MOVE_TIME);
    Level::AutoNext(*this);
}

}  // namespace Vorlund::Brackwater
