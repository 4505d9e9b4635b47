#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class b2Body;

namespace Vorlund::Engine {

class PhysicsSystem;

// Templates give the number: 0 dynamic, 1 kinematic, 2 static.
enum class BODY_TYPE : std::int32_t { DYNAMIC = 0, KINEMATIC = 1, STATIC = 2 };

// Makes its object a physics body whose shapes are the colliders on the same object. Any body
// goes where a script puts its transform; dynamic bodies also fall and are pushed, and write
// their pose back to the transform after each step. Values set while there is no body (in a
// template, or on a disabled component) apply when it is enabled.
class Rigidbody2D : public Component {
public:
    ~Rigidbody2D() override;

    BODY_TYPE BodyType() const { return bodyType; }
    void SetBodyType(BODY_TYPE type);
    float GravityScale() const { return gravityScale; }
    void SetGravityScale(float scale);
    // At most 0: the mass follows the shapes' areas.
    float Mass() const { return mass; }
    void SetMass(float value);
    bool FreezeRotation() const { return freezeRotation; }
    void SetFreezeRotation(bool freeze);

    Vector2 Velocity() const;  // world units per second
    void SetVelocity(Vector2 velocity);
    float AngularVelocity() const;  // degrees per second, counter-clockwise
    void SetAngularVelocity(float degreesPerSecond);
    // A force acts over the next physics step; an impulse changes the velocity at once.
    void AddForce(Vector2 force);
    void AddImpulse(Vector2 impulse);

    void Bind(Binder& binder) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class PhysicsSystem;
    // Puts every setting on the body just attached.
    void Configure();
    // Box2D recomputes the mass from the shapes whenever they or the type change.
    void ApplyMass();
    void Leave();

    BODY_TYPE bodyType = BODY_TYPE::DYNAMIC;
    float gravityScale = 1;
    float mass = 1;
    bool freezeRotation = false;
    Vector2 velocity_{};
    float angularVelocity_ = 0;  // degrees per second
    PhysicsSystem* system_ = nullptr;
    b2Body* body_ = nullptr;
};

}  // namespace Vorlund::Engine
