/*
 * Finds the screen point where a tap would reach a given object, or says why none does. The point
 * comes from a picture of the object that takes presses, or else from its position seen through
 * the main camera. It is then tested as a press would be, against the interface first and the
 * world's colliders after.
 */
#include "app/ScenarioTap.h"

#include <fmt/format.h>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/input/ColliderHitTest.h"
#include "engine/input/InterfaceHitTest.h"
#include "engine/physics/Collider2D.h"
#include "engine/visual/Camera.h"
#include "engine/visual/Graphic.h"
#include "engine/visual/Screen.h"

namespace Vorlund::App {

namespace {

using Engine::SceneObject;
using Engine::Vector2;

bool IsWithin(const SceneObject& object, const SceneObject& root) {
    for (const SceneObject* at = &object; at; at = at->Parent())
        if (at == &root) return true;
    return false;
}

bool OnScreen(Vector2 p) {
    return p.x >= 0 && p.y >= 0 && p.x <= static_cast<float>(Engine::Screen::Width()) &&
           p.y <= static_cast<float>(Engine::Screen::Height());
}

std::string Where(Vector2 p) { return fmt::format("({:.0f}, {:.0f})", p.x, p.y); }

}  // namespace

std::optional<Vector2> ScenarioTap::PointFor(const Engine::World& world, const SceneObject& target,
                                             std::string& problem) {
    problem.clear();
    std::optional<Vector2> point;
    bool onInterface = false;
    // The first picture that takes the pointer and has a canvas decides the point; later ones are
    // not tried, even if this one proves covered.
    for (Engine::Graphic* graphic : target.GetComponentsInChildren<Engine::Graphic>()) {
        if (!graphic->TakesPointer() || !graphic->GetCanvas()) continue;
        point = graphic->ScreenRect().Center();
        onInterface = true;
        break;
    }
    const Engine::Camera* camera = Engine::Camera::Main();
    if (!point && camera) {
        Engine::Vector3 p = camera->WorldToScreenPoint(target.transform.Position());
        point = Vector2{p.x, p.y};
    }
    if (!point) {
        problem = "it has no picture that takes presses and there is no main camera";
        return std::nullopt;
    }
    if (!OnScreen(*point)) {
        problem = fmt::format("it is off the screen at {}", Where(*point));
        return std::nullopt;
    }
    // Interface elements take a press before the world below them.
    if (Engine::Graphic* hit = Engine::InterfaceHitTest::Topmost(world, *point)) {
        SceneObject& receiver = Engine::InterfaceHitTest::Receiver(*hit);
        // Either nesting counts: a target group may hold the button that takes the press, or the
        // target may be a label inside that button.
        if (IsWithin(receiver, target) || IsWithin(target, receiver)) return point;
        problem = fmt::format("'{}' covers it at {}", receiver.name, Where(*point));
        return std::nullopt;
    }
    // A point taken from a picture must be met by the interface, so colliders are not tried for
    // it.
    if (onInterface) {
        problem = fmt::format("nothing takes a press at {}", Where(*point));
        return std::nullopt;
    }
    // The camera cannot be null here: without a picture, the point could only have come from it.
    Engine::Vector3 w = camera->ScreenToWorldPoint(Engine::Vector3{point->x, point->y, 0});
    Engine::Collider2D* collider = Engine::ColliderHitTest::Topmost(Vector2{w.x, w.y});
    // Only a collider on the target or below it counts; one on a parent is reported as covering
    // it.
    if (collider && IsWithin(collider->Owner(), target)) return point;
    problem = collider ? fmt::format("'{}' covers it at {}", collider->Owner().name, Where(*point))
                       : fmt::format("it has no collider under {}", Where(*point));
    return std::nullopt;
}

}  // namespace Vorlund::App
