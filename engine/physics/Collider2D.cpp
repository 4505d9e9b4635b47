/*
 * Ties a collider's life to the physics system: enabling attaches it, and disabling or destroying
 * detaches it. The system sets system_ while the collider is attached, and changes to the shape
 * ask it for a new fixture only then.
 */
#include "engine/physics/Collider2D.h"

#include <box2d/box2d.h>

#include "engine/content/Binder.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody2D.h"

namespace Vorlund::Engine {

namespace {
std::uint64_t lastSerial = 0;
}

Collider2D::Collider2D() : serial_(++lastSerial) {}

Collider2D::~Collider2D() {
    // Detach clears system_, so this does nothing when OnDisable or OnDestroy has already detached
    // the collider.
    if (system_) system_->Detach(*this);
}

Collider2D* Collider2D::Of(b2Fixture& fixture) {
    // PhysicsSystem::AddFixture stores the collider's address here for every fixture it makes.
    return reinterpret_cast<Collider2D*>(fixture.GetUserData().pointer);
}

void Collider2D::SetTrigger(bool trigger) {
    if (isTrigger == trigger) return;
    isTrigger = trigger;
    ShapeChanged();
}

void Collider2D::SetOffset(Vector2 value) {
    if (offset == value) return;
    offset = value;
    ShapeChanged();
}

void Collider2D::ShapeChanged() {
    // While detached, the new value simply waits for the fixture built on the next attach.
    if (system_) system_->Rebuild(*this);
}

Rigidbody2D* Collider2D::AttachedRigidbody() const {
    Rigidbody2D* body = GetComponent<Rigidbody2D>();
    return body && body->Enabled() ? body : nullptr;
}

Vector2 Collider2D::WorldScale() const { return transform().LossyScale().XY(); }

Vector2 Collider2D::WorldCenter() const {
    Vector2 scale = WorldScale();
    Vector2 local{offset.x * scale.x, offset.y * scale.y};
    float r = transform().Rotation() * DEG_TO_RAD;
    float c = std::cos(r), s = std::sin(r);
    // Counterclockwise turn: a scaled offset of (1, 0) at 90 degrees lands at (0, 1) from the
    // position.
    return transform().Position().XY() + Vector2{local.x * c - local.y * s, local.x * s + local.y * c};
}

void Collider2D::Bind(Binder& b) {
    b.Field("isTrigger", isTrigger);
    b.Field("offset", offset);
}

void Collider2D::OnEnable() { GetWorld()->System<PhysicsSystem>().Attach(*this); }

void Collider2D::OnDisable() {
    if (system_) system_->Detach(*this);
}

void Collider2D::OnDestroy() {
    if (system_) system_->Detach(*this);
}

}  // namespace Vorlund::Engine
