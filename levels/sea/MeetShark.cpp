#include "levels/sea/MeetShark.h"

#include "engine/content/Binder.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/core/SceneObject.h"
#include "game/flow/Config.h"
#include "levels/common/LevelKit.h"

namespace Vorlund::Brackwater {

TOLLYBROOK_COMPONENT(MeetShark);

void MeetShark::Bind(Engine::Binder& b) {
    b.Field("shark1", shark1);
    b.Field("shark2", shark2);
    b.Field("shark3", shark3);
}

void MeetShark::Start() { StartRoutine(Circle()); }

Engine::Routine MeetShark::Circle() {
    co_await Engine::MoveFor(FIRST_TIME, [this](float dt) {
        if (shark1) shark1->transform.Translate(FIRST_SPEED * Config::LOCAL_SCALE * dt, 0);
    });
    co_await Engine::NextFrame();
    StartRoutine(SwimSecond());
    co_await Engine::MoveFor(THIRD_TIME, [this](float dt) {
        if (shark3) shark3->transform.Translate(-THIRD_SPEED * Config::LOCAL_SCALE * dt, 0);
    });
    Level::AutoNext(*this);
}

Engine::Routine MeetShark::SwimSecond() {
    co_await Engine::MoveFor(SECOND_TIME, [this](float dt) {
        if (shark2) shark2->transform.Translate(-SECOND_SPEED * Config::LOCAL_SCALE * dt, 0);
    });
}

}  // namespace Vorlund::Brackwater
