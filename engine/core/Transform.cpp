/*
 * Composes world position, rotation and scale by recursing up the owner's parent chain, and
 * inverts that chain for the setters. Nothing is cached, so a read reflects the local fields at
 * that moment and costs one step per ancestor. Only the z angle takes part in rotation.
 */
#include "engine/core/Transform.h"

#include <cmath>

#include "engine/core/SceneObject.h"

namespace Vorlund::Engine {

Transform* Transform::Parent() const {
    SceneObject* parent = owner_.Parent();
    return parent ? &parent->transform : nullptr;
}

// Scale, then rotation, then offset. With scale 2, angle 180 and position (5, 0, 0), local (1, 0,
// 0) becomes (2, 0, 0), about (-2, 0, 0), then (3, 0, 0) in the parent.
Vector3 Transform::TransformPoint(Vector3 local) const {
    Vector3 scaled{local.x * localScale.x, local.y * localScale.y, local.z * localScale.z};
    Vector3 inParent = RotateZ(scaled, localEulerAngles.z) + localPosition;
    const Transform* parent = Parent();
    return parent ? parent->TransformPoint(inParent) : inParent;
}

// Ancestors are undone first, from the root down, then this level's steps in reverse: offset,
// rotation, scale.
Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    const Transform* parent = Parent();
    Vector3 inParent = parent ? parent->InverseTransformPoint(world) : world;
    Vector3 v = RotateZ(inParent - localPosition, -localEulerAngles.z);
    // A zero scale has no inverse; giving 0 for that axis keeps infinities and NaN out of
    // localPosition when SetPosition comes through here.
    auto safe = [](float value, float scale) { return scale == 0 ? 0.0f : value / scale; };
    return {safe(v.x, localScale.x), safe(v.y, localScale.y), safe(v.z, localScale.z)};
}

Vector3 Transform::Position() const {
    const Transform* parent = Parent();
    return parent ? parent->TransformPoint(localPosition) : localPosition;
}

void Transform::SetPosition(Vector3 world) {
    const Transform* parent = Parent();
    localPosition = parent ? parent->InverseTransformPoint(world) : world;
}

float Transform::Rotation() const {
    const Transform* parent = Parent();
    return localEulerAngles.z + (parent ? parent->Rotation() : 0.0f);
}

void Transform::SetRotation(float worldDegrees) {
    const Transform* parent = Parent();
    localEulerAngles.z = worldDegrees - (parent ? parent->Rotation() : 0.0f);
}

Vector3 Transform::LossyScale() const {
    const Transform* parent = Parent();
    Vector3 p = parent ? parent->LossyScale() : Vector3{1, 1, 1};
    return {p.x * localScale.x, p.y * localScale.y, p.z * localScale.z};
}

void Transform::Translate(Vector3 worldDelta) { SetPosition(Position() + worldDelta); }

}  // namespace Vorlund::Engine
