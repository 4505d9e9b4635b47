/*
 * Slides the guard and then the background, one after the other, and moves on by itself.
 */
#include "levels/prison/WashingCom.h"

#include "engine/content/Binder.h"
#include "engine/content/ComponentRegistry.h"
#include "game/flow/Config.h"
#include "levels/common/LevelKit.h"
#include "levels/common/Slide.h"

namespace Vorlund::Brackwater {

TOLLYBROOK_COMPONENT(WashingCom);

void WashingCom::Bind(Engine::Binder& b) {
    b.Field("police", police);
    b.Field("background", background);
}

void WashingCom::Start() { StartRoutine(SlipPast()); }

Engine::Routine WashingCom::SlipPast() {
    co_await Level::SlideX(police, -SPEED * Config::LOCAL_SCALE, FIRST_WALKING_TIME);
    // The background goes 20 units (8 × 2.5) towards positive x, after the guard's 8 the other
    // way, before the world scale.
    co_await Level::SlideX(background, SPEED * Config::LOCAL_SCALE, SECOND_WALKING_TIME);
    Level::AutoNext(*this);
}

}  // namespace Vorlund::Brackwater
