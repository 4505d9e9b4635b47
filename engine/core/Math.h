/*
 * Small value types for positions, boxes and colours, with the arithmetic for moving, blending and
 * turning them. A Vector2 becomes a Vector3 with z 0 without a cast, while the way back is spelled
 * out with XY. Equality compares floats exactly, so two calculations of the same point may count
 * as unequal over the last bit. Angles are given in degrees and turned into radians only for the
 * trigonometric calls.
 */
#pragma once
#include <cmath>

namespace Vorlund::Engine {

struct Vector2 {
    float x = 0, y = 0;
    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    constexpr bool operator==(const Vector2&) const = default;
    float Length() const { return std::sqrt(x * x + y * y); }
};

struct Vector3 {
    float x = 0, y = 0, z = 0;
    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0) {}
    constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    Vector3& operator+=(Vector3 o) { x += o.x; y += o.y; z += o.z; return *this; }
    Vector3& operator-=(Vector3 o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
    constexpr bool operator==(const Vector3&) const = default;
    constexpr Vector2 XY() const { return {x, y}; }
    float Length() const { return std::sqrt(x * x + y * y + z * z); }
    // t is not clamped: from x 2 to x 6, t 0.25 gives 3 and t 1.5 gives 8, past b.
    static Vector3 Lerp(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
};

// An axis-aligned box in world units, as the extent of a collider or a sprite.
struct Bounds2D {
    Vector2 min{}, max{};
    constexpr Vector2 Center() const { return {(min.x + max.x) * 0.5f, (min.y + max.y) * 0.5f}; }
    constexpr Vector2 Size() const { return {max.x - min.x, max.y - min.y}; }
    // All four edges count as inside, so a default box still contains the point (0, 0).
    constexpr bool Contains(Vector2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
};

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr bool operator==(const Color&) const = default;
    static Color Lerp(Color p, Color q, float t) {
        return {p.r + (q.r - p.r) * t, p.g + (q.g - p.g) * t, p.b + (q.b - p.b) * t, p.a + (q.a - p.a) * t};
    }
};

inline constexpr float DEG_TO_RAD = 3.14159265358979323846f / 180.0f;

// Turned about z by `degrees` (counter-clockwise, y up); z stays.
inline Vector3 RotateZ(Vector3 v, float degrees) {
    if (degrees == 0) return v;
    float r = degrees * DEG_TO_RAD;
    float c = std::cos(r), s = std::sin(r);
    // At 90 degrees c is about 0 and s is 1, so (1, 0) goes to about (0, 1).
    return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}

}  // namespace Vorlund::Engine
