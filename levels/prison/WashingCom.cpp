#include "levels/prison/WashingCom.h"

#include "engine/content/Binder.h"
#include "engine/content/ComponentRegistry.h"
#include "game/flow/Config.h"
#include "levels/common/LevelKit.h"

namespace Vorlund::Brackwater {

TOLLYBROOK_COMPONENT(WashingCom);

void WashingCom::Bind(Engine::Binder& b) {
    b.Field("police", police);
    b.Field("background", background);
}

void WashingCom::Start() { StartRoutine(SlipPast()); }

Engine::Routine WashingCom::SlipPast() {
    co_await Engine::MoveFor(FIRST_WALKING_TIME, [this](float dt) {
        police->transform.Translate(-SPEED * Config::LOCAL_SCALE * dt, 0);
    });
    co_await Engine::MoveFor(SECOND_WALKING_TIME, [this](float dt) {
        background->transform.Translate(SPEED * Config::LOCAL_SCALE * dt, 0);
    });
    Level::AutoNext(*this);
}

}  // namespace Vorlund::Brackwater
