#pragma once
#include "engine/core/Math.h"

namespace Vorlund::Engine {

class SceneObject;

// Position, rotation (Euler degrees; the game turns about z) and scale of a scene object,
// local to its parent. World values are composed through the parent chain.
class Transform {
public:
    explicit Transform(SceneObject& owner) : owner_(owner) {}

    Vector3 localPosition{};
    Vector3 localEulerAngles{};
    Vector3 localScale{1, 1, 1};

    SceneObject& Owner() const { return owner_; }
    Transform* Parent() const;

    Vector3 Position() const;
    void SetPosition(Vector3 world);
    float Rotation() const;  // world z rotation in degrees
    void SetRotation(float worldDegrees);
    Vector3 LossyScale() const;

    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;
    void Translate(float dx, float dy, float dz = 0) { Translate(Vector3{dx, dy, dz}); }
    void Translate(Vector3 worldDelta);  // in world space, as level scripts move things

private:
    SceneObject& owner_;
};

}  // namespace Vorlund::Engine
