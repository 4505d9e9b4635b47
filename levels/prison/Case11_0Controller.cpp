#include "levels/prison/Case11_0Controller.h"

#include "engine/content/Binder.h"
#include "engine/content/ComponentRegistry.h"
#include "game/flow/Config.h"
#include "levels/common/LevelKit.h"

namespace Vorlund::Brackwater {

TOLLYBROOK_COMPONENT(Case11_0Controller);

void Case11_0Controller::Bind(Engine::Binder& b) { b.Field("stickMan", stickMan); }

void Case11_0Controller::Start() { StartRoutine(StepOut()); }

Engine::Routine Case11_0Controller::StepOut() {
    co_await Engine::MoveFor(WALK_TIME, [this](float dt) {
        stickMan->transform.Translate(-SPEED * Config::LOCAL_SCALE * dt, 0);
    });
    Level::Next(*this, 0);
}

}  // namespace Vorlund::Brackwater
