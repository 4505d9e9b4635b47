#pragma once
#include "engine/physics/Collider2D.h"

namespace Vorlund::Engine {

// A rectangle of `size` (local units, before the object's scale) centred on the offset.
class BoxCollider2D : public Collider2D {
public:
    Vector2 Size() const { return size; }
    void SetSize(Vector2 value);

    Bounds2D Bounds() const override;
    void Bind(Binder& binder) override;

protected:
    b2Fixture* CreateFixture(b2Body& body, b2FixtureDef& def, Vector2 scale) const override;

private:
    Vector2 HalfExtents(Vector2 scale) const;

    Vector2 size{1, 1};
};

}  // namespace Vorlund::Engine
