#pragma once
#include <cmath>

#include "engine/core/Math.h"

namespace Vorlund::Engine {

// A 2D affine map: [a b; c d] plus a translation (x, y). Bones compose these parent first.
struct Affine2 {
    float a = 1, b = 0, c = 0, d = 1, x = 0, y = 0;

    // Scale, then rotate (degrees, counter-clockwise), then translate: as a bone's local pose.
    static Affine2 FromPose(float tx, float ty, float degrees, float scaleX, float scaleY) {
        float r = degrees * DEG_TO_RAD;
        float cs = std::cos(r), sn = std::sin(r);
        return {cs * scaleX, -sn * scaleY, sn * scaleX, cs * scaleY, tx, ty};
    }

    Affine2 operator*(const Affine2& o) const {
        return {a * o.a + b * o.c, a * o.b + b * o.d, c * o.a + d * o.c, c * o.b + d * o.d,
                a * o.x + b * o.y + x, c * o.x + d * o.y + y};
    }
    Vector2 Apply(Vector2 p) const { return {a * p.x + b * p.y + x, c * p.x + d * p.y + y}; }
    Vector2 Origin() const { return {x, y}; }
    // Direction of the local x axis, in degrees.
    float Rotation() const { return std::atan2(c, a) / DEG_TO_RAD; }
    float Determinant() const { return a * d - b * c; }
    // How much lengths grow on average (for line widths and radii).
    float UniformScale() const { return std::sqrt(std::fabs(Determinant())); }
};

}  // namespace Vorlund::Engine
