/*
 * Looks up the other object and its enabled body on each call, giving null when collider is null.
 */
#include "engine/physics/Collision2D.h"

#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace Vorlund::Engine {

SceneObject* Collision2D::gameObject() const { return collider ? collider->gameObject() : nullptr; }

Rigidbody2D* Collision2D::rigidbody() const { return collider ? collider->AttachedRigidbody() : nullptr; }

}  // namespace Vorlund::Engine
