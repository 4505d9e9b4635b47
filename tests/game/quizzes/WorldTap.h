#pragma once
#include <stdexcept>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/visual/Camera.h"

namespace Vorlund::Brackwater {

// Where a point of a world object is drawn on the screen, for a finger to press it.
inline Engine::Vector2 DrawnAt(const Engine::SceneObject& object, Engine::Vector3 local = {}) {
    const Engine::Camera* camera = Engine::Camera::Main();
    if (!camera) throw std::runtime_error("no main camera draws " + object.name);
    const Engine::Vector3 screen = camera->WorldToScreenPoint(object.transform.TransformPoint(local));
    return {screen.x, screen.y};
}

}  // namespace Vorlund::Brackwater
