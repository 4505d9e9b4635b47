#pragma once
#include <vector>

#include "engine/core/Math.h"

namespace Vorlund::Engine {

class Collider2D;
class Rigidbody2D;
class SceneObject;

struct ContactPoint2D {
    Vector2 point;   // world position
    Vector2 normal;  // unit length, pointing away from the other collider towards the receiver
};

// What a receiver learns when its collider begins touching another (non-trigger) collider.
class Collision2D {
public:
    Collider2D* collider = nullptr;     // the other object's collider
    Collider2D* ownCollider = nullptr;  // the receiver's collider that was touched
    std::vector<ContactPoint2D> contacts;

    SceneObject* gameObject() const;  // the other object
    Rigidbody2D* rigidbody() const;   // the other object's body, null when it has none
};

}  // namespace Vorlund::Engine
