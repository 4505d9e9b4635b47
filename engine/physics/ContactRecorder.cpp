/*
 * Copies each new solid contact into an event while Box2D still holds it, since the contact may be
 * gone by delivery.
 */
#include "engine/physics/ContactRecorder.h"

#include <box2d/box2d.h>

namespace Vorlund::Engine {

void ContactRecorder::BeginContact(b2Contact* contact) {
    b2Fixture* a = contact->GetFixtureA();
    b2Fixture* b = contact->GetFixtureB();
    if (a->IsSensor() || b->IsSensor()) return;  // triggers are tracked on their own (TriggerTracker)
    b2WorldManifold manifold;
    contact->GetWorldManifold(&manifold);
    ContactEvent event{ContactEvent::KIND::COLLISION_ENTER, Collider2D::Of(*a), Collider2D::Of(*b),
                       {manifold.normal.x, manifold.normal.y}, {}};
    // The manifold's array has room for two points, but only pointCount are filled; a circle's
    // contact has one.
    for (int i = 0; i < contact->GetManifold()->pointCount; ++i)
        event.points.push_back({manifold.points[i].x, manifold.points[i].y});
    events_.push_back(std::move(event));
}

}  // namespace Vorlund::Engine
