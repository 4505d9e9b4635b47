/*
 * Supplies a round fixture and its world bounds, both from one scaled radius so that they agree.
 * Setting a new radius has the fixture rebuilt.
 */
#include "engine/physics/CircleCollider2D.h"

#include <algorithm>
#include <box2d/box2d.h>
#include <cmath>

#include "engine/content/Binder.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/core/Log.h"

namespace Vorlund::Engine {

TOLLYBROOK_COMPONENT(CircleCollider2D);

void CircleCollider2D::SetRadius(float value) {
    if (radius == value) return;
    radius = value;
    ShapeChanged();
}

float CircleCollider2D::ScaledRadius(Vector2 scale) const {
    // Box2D circles cannot become ellipses, so one axis must win: radius 0.5 under scale (2, -3)
    // gives 1.5.
    return std::max(std::abs(radius) * std::max(std::abs(scale.x), std::abs(scale.y)), MIN_EXTENT);
}

b2Fixture* CircleCollider2D::CreateFixture(b2Body& body, b2FixtureDef& def, Vector2 scale) const {
    if (radius <= 0)
        Log::Warning("CircleCollider2D on '{}': radius {} is not positive; using the smallest circle", Owner().name,
                     radius);
    b2CircleShape shape;
    shape.m_radius = ScaledRadius(scale);
    // The offset scales per axis, unlike the radius; Box2D copies the shape, so a local one is
    // enough.
    shape.m_p.Set(Offset().x * scale.x, Offset().y * scale.y);
    def.shape = &shape;
    return body.CreateFixture(&def);
}

Bounds2D CircleCollider2D::Bounds() const {
    float r = ScaledRadius(WorldScale());
    Vector2 center = WorldCenter();
    // Rotation moves only the centre, never a circle's extent.
    return {center - Vector2{r, r}, center + Vector2{r, r}};
}

void CircleCollider2D::Bind(Binder& b) {
    Collider2D::Bind(b);
    b.Field("radius", radius);
}

}  // namespace Vorlund::Engine
