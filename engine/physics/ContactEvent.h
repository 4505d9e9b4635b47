#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"

namespace Vorlund::Engine {

// A contact change found during a physics step, delivered to scripts after it.
struct ContactEvent {
    enum class KIND { COLLISION_ENTER, TRIGGER_EXIT, TRIGGER_ENTER };
    KIND kind;
    Ref<Collider2D> a, b;
    Vector2 normal{};             // collisions: from a towards b
    std::vector<Vector2> points;  // collisions: world contact points
};

}  // namespace Vorlund::Engine
