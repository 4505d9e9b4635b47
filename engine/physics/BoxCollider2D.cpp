/*
 * Supplies the rectangle that the physics body collides with and the world box that encloses it.
 * Both get their half extents from the same helper, so they agree on scale and minimum size.
 * Setting a new size has the fixture rebuilt.
 */
#include "engine/physics/BoxCollider2D.h"

#include <algorithm>
#include <box2d/box2d.h>
#include <cmath>

#include "engine/content/Binder.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/core/Log.h"

namespace Vorlund::Engine {

TOLLYBROOK_COMPONENT(BoxCollider2D);

void BoxCollider2D::SetSize(Vector2 value) {
    if (size == value) return;
    size = value;
    ShapeChanged();
}

Vector2 BoxCollider2D::HalfExtents(Vector2 scale) const {
    // A mirrored scale of -2 on size 1 still gives 1, and a scale of 0 gives MIN_EXTENT.
    return {std::max(std::abs(size.x * scale.x) * 0.5f, MIN_EXTENT),
            std::max(std::abs(size.y * scale.y) * 0.5f, MIN_EXTENT)};
}

b2Fixture* BoxCollider2D::CreateFixture(b2Body& body, b2FixtureDef& def, Vector2 scale) const {
    if (size.x <= 0 || size.y <= 0)
        Log::Warning("BoxCollider2D on '{}': size ({}, {}) is not positive; using the smallest box", Owner().name,
                     size.x, size.y);
    Vector2 half = HalfExtents(scale);
    b2PolygonShape shape;
    // No angle here, because the body already carries the object's rotation.
    shape.SetAsBox(half.x, half.y, b2Vec2(Offset().x * scale.x, Offset().y * scale.y), 0);
    def.shape = &shape;
    return body.CreateFixture(&def);
}

Bounds2D BoxCollider2D::Bounds() const {
    Vector2 half = HalfExtents(WorldScale());
    float r = transform().Rotation() * DEG_TO_RAD;
    float c = std::abs(std::cos(r)), s = std::abs(std::sin(r));
    // Half extents (2, 1) turned by 90 degrees become (1, 2).
    Vector2 extent{half.x * c + half.y * s, half.x * s + half.y * c};
    Vector2 center = WorldCenter();
    return {center - extent, center + extent};
}

void BoxCollider2D::Bind(Binder& b) {
    Collider2D::Bind(b);
    b.Field("size", size);
}

}  // namespace Vorlund::Engine
