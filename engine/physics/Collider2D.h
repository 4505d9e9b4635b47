#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class b2Body;
class b2Fixture;
struct b2FixtureDef;

namespace Vorlund::Engine {

class PhysicsSystem;
class Rigidbody2D;

// A 2D shape on a scene object. It joins the physics world while it is enabled on an active
// object: on the object's Rigidbody2D when there is one, otherwise on a body of its own that
// follows the transform (static, kinematic once a script moves it). Its size follows the
// object's world (lossy) scale.
class Collider2D : public Component {
public:
    Collider2D();
    ~Collider2D() override;

    bool IsTrigger() const { return isTrigger; }
    void SetTrigger(bool trigger);
    Vector2 Offset() const { return offset; }  // local, before scale
    void SetOffset(Vector2 value);

    // The world-space box around the shape, from the transform as it is now.
    virtual Bounds2D Bounds() const = 0;
    // The enabled Rigidbody2D on the same object, if any.
    Rigidbody2D* AttachedRigidbody() const;

    // Creation order; gives contacts and queries a stable order.
    std::uint64_t Serial() const { return serial_; }
    static Collider2D* Of(b2Fixture& fixture);

    void Bind(Binder& binder) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

protected:
    // Shapes smaller than this (an object scaled to 0) are kept at this size: Box2D cannot
    // build degenerate polygons.
    static constexpr float MIN_EXTENT = 0.005f;

    // Adds the shape to `body`, in body space, for the object's world scale.
    virtual b2Fixture* CreateFixture(b2Body& body, b2FixtureDef& def, Vector2 scale) const = 0;
    // The object's world scale and the shape centre in world space, as the fixture uses them.
    Vector2 WorldScale() const;
    Vector2 WorldCenter() const;
    // A size or shape change: the fixture is built again.
    void ShapeChanged();

private:
    friend class PhysicsSystem;

    bool isTrigger = false;
    Vector2 offset{};
    std::uint64_t serial_;
    PhysicsSystem* system_ = nullptr;
    b2Fixture* fixture_ = nullptr;
};

}  // namespace Vorlund::Engine
