/*
 * Slides the background left for 2 seconds, 10 × 2 = 20 units times LOCAL_SCALE, and sends the
 * level on once the slide that Pull awaits has ended.
 */
#include "levels/sea/SharkPulling.h"

#include "engine/content/Binder.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/core/SceneObject.h"
#include "game/flow/Config.h"
#include "levels/common/LevelKit.h"
#include "levels/common/Slide.h"

namespace Vorlund::Brackwater {

TOLLYBROOK_COMPONENT(SharkPulling);

void SharkPulling::Bind(Engine::Binder& b) { b.Field("background", background); }

void SharkPulling::Start() { StartRoutine(Pull()); }

Engine::Routine SharkPulling::Pull() {
    co_await Level::SlideX(background, -SPEED * Config::LOCAL_SCALE, MOVE_TIME);
    Level::AutoNext(*this);
}

}  // namespace Vorlund::Brackwater
