/*
 * Slides the figure towards negative x, waits for the slide to end and then takes outcome 0, as
 * ListOutcomes reports.
 */
#include "levels/prison/Case11_0Controller.h"

#include "engine/content/Binder.h"
#include "engine/content/ComponentRegistry.h"
#include "game/flow/Config.h"
#include "levels/common/LevelKit.h"
#include "levels/common/Slide.h"

namespace Vorlund::Brackwater {

TOLLYBROOK_COMPONENT(Case11_0Controller);

void Case11_0Controller::Bind(Engine::Binder& b) { b.Field("stickMan", stickMan); }

void Case11_0Controller::Start() { StartRoutine(StepOut()); }

Engine::Routine Case11_0Controller::StepOut() {
    // At 7 units a second for 1.5 seconds he covers about 10.5 units, times LOCAL_SCALE.
    co_await Level::SlideX(stickMan, -SPEED * Config::LOCAL_SCALE, WALK_TIME);
    Level::Next(*this, 0);
}

}  // namespace Vorlund::Brackwater
