/*
 * Moves three sharks with timed slides and then sends the level on. Circle awaits the first slide
 * alone, launches SwimSecond beside itself and waits only for the third.
 */
#include "levels/sea/MeetShark.h"

#include "engine/content/Binder.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/core/SceneObject.h"
#include "game/flow/Config.h"
#include "levels/common/LevelKit.h"
#include "levels/common/Slide.h"

namespace Vorlund::Brackwater {

TOLLYBROOK_COMPONENT(MeetShark);

void MeetShark::Bind(Engine::Binder& b) {
    b.Field("shark1", shark1);
    b.Field("shark2", shark2);
    b.Field("shark3", shark3);
}

void MeetShark::Start() { StartRoutine(Circle()); }

Engine::Routine MeetShark::Circle() {
    co_await Level::SlideX(shark1, FIRST_SPEED * Config::LOCAL_SCALE, FIRST_TIME);
    co_await Engine::NextFrame();
    // Started, not awaited, so both sharks move together; AutoNext comes after 2.5 s, with about 1
    // s of this 3.5 s slide left.
    StartRoutine(SwimSecond());
    co_await Level::SlideX(shark3, -THIRD_SPEED * Config::LOCAL_SCALE, THIRD_TIME);
    Level::AutoNext(*this);
}

Engine::Routine MeetShark::SwimSecond() {
    co_await Level::SlideX(shark2, -SECOND_SPEED * Config::LOCAL_SCALE, SECOND_TIME);
}

}  // namespace Vorlund::Brackwater
