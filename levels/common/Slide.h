#pragma once
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace Vorlund::Engine {
class SceneObject;
}  // namespace Vorlund::Engine

namespace Vorlund::Brackwater::Level {

// Moves the object along x by `worldPerSecond` world units a second for `seconds`, then goes
// on. World units, so a scaled motion passes speed × Config::LOCAL_SCALE and the window's own
// scale does not shrink it a second time. An object that is gone is left alone. `object` is
// the script's own field, which outlives the routine the script runs.
Engine::Routine SlideX(const Engine::Ref<Engine::SceneObject>& object, float worldPerSecond, float seconds);
Engine::Routine SlideX(const Engine::Ref<Engine::SceneObject>&& object, float worldPerSecond, float seconds) = delete;

}  // namespace Vorlund::Brackwater::Level
