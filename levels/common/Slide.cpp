/*
 * Moves the object by speed times dt at each step, testing the reference every time because the
 * object may vanish midway.
 */
#include "levels/common/Slide.h"

#include "engine/core/SceneObject.h"

namespace Vorlund::Brackwater::Level {

Engine::Routine SlideX(const Engine::Ref<Engine::SceneObject>& object, float worldPerSecond, float seconds) {
    co_await Engine::MoveFor(seconds, [&object, worldPerSecond](float dt) {
        if (object) object->transform.Translate(worldPerSecond * dt, 0);
    });
}

}  // namespace Vorlund::Brackwater::Level
