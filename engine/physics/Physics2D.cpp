/*
 * Forwards point queries to the current world's physics, answering with nothing when there is no
 * world or physics system.
 */
#include "engine/physics/Physics2D.h"

#include "engine/core/World.h"
#include "engine/physics/PhysicsSystem.h"

namespace Vorlund::Engine::Physics2D {

std::vector<Collider2D*> OverlapPointAll(Vector2 worldPoint) {
    World* world = World::Current();
    PhysicsSystem* physics = world ? world->FindSystem<PhysicsSystem>() : nullptr;
    return physics ? physics->OverlapPointAll(worldPoint) : std::vector<Collider2D*>{};
}

Collider2D* OverlapPoint(Vector2 worldPoint) {
    std::vector<Collider2D*> hits = OverlapPointAll(worldPoint);
    // The list is sorted by creation order, so its front is the oldest.
    return hits.empty() ? nullptr : hits.front();
}

}  // namespace Vorlund::Engine::Physics2D
