#pragma once
#include "engine/physics/Collider2D.h"

namespace Vorlund::Engine {

// A circle of `radius` (local units) centred on the offset; the larger axis of the object's
// scale sizes it.
class CircleCollider2D : public Collider2D {
public:
    float Radius() const { return radius; }
    void SetRadius(float value);

    Bounds2D Bounds() const override;
    void Bind(Binder& binder) override;

protected:
    b2Fixture* CreateFixture(b2Body& body, b2FixtureDef& def, Vector2 scale) const override;

private:
    float ScaledRadius(Vector2 scale) const;

    float radius = 0.5f;
};

}  // namespace Vorlund::Engine
