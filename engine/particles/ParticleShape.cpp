/*
 * Turns the caller's two uniform numbers into a birth place and a unit direction, by the shape's
 * type. Point and cone spend only u, on the angle, while a box spends both on the position.
 */
#include "engine/particles/ParticleShape.h"

#include <cmath>

#include "engine/visual/NamedEnumCodec.h"

namespace Vorlund::Engine {

void FieldCodec<ParticleShapeType>::Read(const nlohmann::json& v, ParticleShapeType& out, Binder& b) {
    static constexpr std::pair<std::string_view, ParticleShapeType> NAMES[] = {
        {"point", ParticleShapeType::POINT}, {"cone", ParticleShapeType::CONE}, {"box", ParticleShapeType::BOX}};
    ReadNamedEnum(v, out, b, NAMES);
}

void ParticleShape::Bind(Binder& b) {
    b.Field("type", type);
    b.Field("angle", angle);
    b.Field("size", size);
}

namespace {
// Angles measured from up, clockwise positive, so a zero angle flies straight up.
Vector2 FromUp(float degrees) {
    float radians = degrees * DEG_TO_RAD;
    // Sine goes to x because the angle starts at up: 90 degrees gives (1, 0).
    return {std::sin(radians), std::cos(radians)};
}
}  // namespace

ParticleEmission ParticleShape::Emit(float u, float v) const {
    switch (type) {
        case ParticleShapeType::POINT:
            return {{0, 0}, FromUp(u * 360.0f)};
        case ParticleShapeType::CONE:
            // Maps u to -angle..angle: at angle 25, u = 0.75 flies 12.5 degrees clockwise from up.
            return {{0, 0}, FromUp((u * 2.0f - 1.0f) * angle)};
        case ParticleShapeType::BOX:
            return {{(u - 0.5f) * size.x, (v - 0.5f) * size.y}, {0, 1}};
    }
    return {{0, 0}, {0, 1}};
}

}  // namespace Vorlund::Engine
