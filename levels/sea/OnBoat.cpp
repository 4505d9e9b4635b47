#include "levels/sea/OnBoat.h"

#include "engine/content/Binder.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/core/SceneObject.h"
#include "game/flow/Config.h"
#include "levels/common/LevelKit.h"

namespace Vorlund::Brackwater {

TOLLYBROOK_COMPONENT(OnBoat);

void OnBoat::Bind(Engine::Binder& b) { b.Field("background", background); }

void OnBoat::Start() { StartRoutine(Row()); }

Engine::Routine OnBoat::Row() {
    co_await Engine::MoveFor(MOVE_TIME, [this](float dt) {
        if (background) background->transform.Translate(-SPEED * Config::LOCAL_SCALE * dt, 0);
    });
    Level::AutoNext(*this);
}

}  // namespace Vorlund::Brackwater
