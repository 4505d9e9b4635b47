#pragma once
#include <cstdint>

#include "engine/core/Math.h"

namespace Vorlund::Engine {

class Transform;

// Which part of a transform a tween drives: a property, in world or local terms, and
// which of its axes. Axes outside the mask are left as they are at every write, so a
// tween of x alone does not fight whatever moves y.
struct TransformChannel {
    enum class Property : std::uint8_t { Position, Rotation, Scale };
    enum class Space : std::uint8_t { World, Local };
    static constexpr std::uint8_t X = 1, Y = 2, Z = 4, XYZ = X | Y | Z;

    Property property = Property::Position;
    Space space = Space::World;
    std::uint8_t axes = XYZ;

    // World rotation is (local x, local y, world z): only z composes through the parents.
    // Scale is always local.
    Vector3 Read(const Transform& transform) const;
    void Write(Transform& transform, Vector3 value) const;
};

}  // namespace Vorlund::Engine
