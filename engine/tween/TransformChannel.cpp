/*
 * Reads and writes one property of a transform as a Vector3, in the channel's space. Write takes
 * the axes outside the mask from Read, so both have to give each component the same meaning.
 */
#include "engine/tween/TransformChannel.h"

#include "engine/core/Transform.h"

namespace Vorlund::Engine {

Vector3 TransformChannel::Read(const Transform& t) const {
    bool world = space == Space::World;
    switch (property) {
        case Property::Position: return world ? t.Position() : t.localPosition;
        case Property::Rotation:
            return world ? Vector3{t.localEulerAngles.x, t.localEulerAngles.y, t.Rotation()} : t.localEulerAngles;
        case Property::Scale: return t.localScale;
    }
    return {};
}

void TransformChannel::Write(Transform& t, Vector3 value) const {
    // For a Y channel, writing (0, 5, 0) over a position of (3, 1, 2) stores (3, 5, 2).
    Vector3 v = axes == XYZ ? value : Read(t);
    if (axes != XYZ) {
        if (axes & X) v.x = value.x;
        if (axes & Y) v.y = value.y;
        if (axes & Z) v.z = value.z;
    }
    bool world = space == Space::World;
    switch (property) {
        case Property::Position:
            if (world) t.SetPosition(v);
            else t.localPosition = v;
            break;
        case Property::Rotation:
            // Mirrors Read: x and y are local angles and z is the world one, so a z-only write
            // puts x and y back as they were.
            if (world) {
                t.localEulerAngles.x = v.x;
                t.localEulerAngles.y = v.y;
                t.SetRotation(v.z);
            } else {
                t.localEulerAngles = v;
            }
            break;
        case Property::Scale: t.localScale = v; break;
    }
}

}  // namespace Vorlund::Engine
