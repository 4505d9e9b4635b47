#pragma once
#include <optional>
#include <string>

#include "engine/core/Math.h"

namespace Vorlund::Engine {
class SceneObject;
class World;
}  // namespace Vorlund::Engine

namespace Vorlund::App {

// Where a player's finger goes to reach an object, checked as the input system would route
// a press there: a scenario taps only what a player could tap.
class ScenarioTap {
public:
    // The screen point of the object's own picture that takes presses (or its first child's),
    // else of its position through the main camera; nothing, with the reason in `problem`,
    // when it cannot be reached there (off screen, covered, nothing takes the press).
    static std::optional<Engine::Vector2> PointFor(const Engine::World& world, const Engine::SceneObject& target,
                                                   std::string& problem);
};

}  // namespace Vorlund::App
