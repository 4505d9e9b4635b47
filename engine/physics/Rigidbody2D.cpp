/*
 * Carries a component's physics settings to its Box2D body. With a body, the setters store a value
 * and pass it on at once; without one they only store it, and Configure puts the stored values on
 * the body later. OnEnable attaches to the world's PhysicsSystem, while disabling, destroying and
 * destruction all end in Leave, which saves the velocities before it detaches.
 */
#include "engine/physics/Rigidbody2D.h"

#include <box2d/box2d.h>

#include "engine/content/Binder.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsSystem.h"

namespace Vorlund::Engine {

TOLLYBROOK_COMPONENT(Rigidbody2D);

namespace {
// A number outside the three named types, say 7 from a template, gives a dynamic body.
b2BodyType ToBox2D(BODY_TYPE type) {
    switch (type) {
        case BODY_TYPE::KINEMATIC: return b2_kinematicBody;
        case BODY_TYPE::STATIC: return b2_staticBody;
        default: return b2_dynamicBody;
    }
}
}  // namespace

Rigidbody2D::~Rigidbody2D() { Leave(); }

void Rigidbody2D::SetBodyType(BODY_TYPE type) {
    bodyType = type;
    if (!body_) return;
    body_->SetType(ToBox2D(type));
    ApplyMass();
}

void Rigidbody2D::SetGravityScale(float scale) {
    gravityScale = scale;
    if (body_) body_->SetGravityScale(scale);
}

void Rigidbody2D::SetMass(float value) {
    mass = value;
    // The mass from the shapes must come back first, since ApplyMass changes nothing for a value
    // of 0 or less.
    if (body_) body_->ResetMassData();
    ApplyMass();
}

void Rigidbody2D::SetFreezeRotation(bool freeze) {
    freezeRotation = freeze;
    if (!body_) return;
    body_->SetFixedRotation(freeze);
    ApplyMass();
}

Vector2 Rigidbody2D::Velocity() const {
    if (!body_) return velocity_;
    b2Vec2 v = body_->GetLinearVelocity();
    return {v.x, v.y};
}

void Rigidbody2D::SetVelocity(Vector2 velocity) {
    velocity_ = velocity;
    if (body_) body_->SetLinearVelocity(b2Vec2(velocity.x, velocity.y));
}

float Rigidbody2D::AngularVelocity() const {
    return body_ ? body_->GetAngularVelocity() / DEG_TO_RAD : angularVelocity_;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    angularVelocity_ = degreesPerSecond;
    if (body_) body_->SetAngularVelocity(degreesPerSecond * DEG_TO_RAD);
}

// Without a body the force is dropped, not stored; true wakes a sleeping body.
void Rigidbody2D::AddForce(Vector2 force) {
    if (body_) body_->ApplyForceToCenter(b2Vec2(force.x, force.y), true);
}

void Rigidbody2D::AddImpulse(Vector2 impulse) {
    if (body_) body_->ApplyLinearImpulseToCenter(b2Vec2(impulse.x, impulse.y), true);
}

void Rigidbody2D::Configure() {
    // The type goes before the velocities, which Box2D ignores on a static body. ApplyMass goes
    // last because changing the type or the fixed rotation recomputes the mass.
    body_->SetType(ToBox2D(bodyType));
    body_->SetGravityScale(gravityScale);
    body_->SetFixedRotation(freezeRotation);
    body_->SetLinearVelocity(b2Vec2(velocity_.x, velocity_.y));
    body_->SetAngularVelocity(angularVelocity_ * DEG_TO_RAD);
    ApplyMass();
}

void Rigidbody2D::ApplyMass() {
    if (!body_ || body_->GetType() != b2_dynamicBody || mass <= 0) return;
    b2MassData data;
    // With a shape mass of 2, an inertia of 3 and a wanted mass of 5, the inertia becomes 7.5.
    body_->GetMassData(&data);
    // Keep the shapes' distribution: the inertia scales with the mass.
    data.I = data.mass > 0 ? data.I * mass / data.mass : 0;
    data.mass = mass;
    body_->SetMassData(&data);
}

void Rigidbody2D::Leave() {
    if (!system_) return;
    // Both getters read the live body, so they must run before Detach.
    velocity_ = Velocity();
    angularVelocity_ = AngularVelocity();
    system_->Detach(*this);
}

void Rigidbody2D::Bind(Binder& b) {
    b.Field("bodyType", bodyType);
    b.Field("gravityScale", gravityScale);
    b.Field("mass", mass);
    b.Field("freezeRotation", freezeRotation);
}

void Rigidbody2D::OnEnable() { GetWorld()->System<PhysicsSystem>().Attach(*this); }

void Rigidbody2D::OnDisable() { Leave(); }

void Rigidbody2D::OnDestroy() { Leave(); }

}  // namespace Vorlund::Engine
