#pragma once
#include "engine/content/Binder.h"
#include "engine/core/Math.h"

namespace Vorlund::Engine {

enum class ParticleShapeType { POINT, CONE, BOX };

template <>
struct FieldCodec<ParticleShapeType> {
    static void Read(const nlohmann::json& v, ParticleShapeType& out, Binder& b);
};

// Where a new particle starts and which way it flies, in the emitter's local space (y up).
struct ParticleEmission {
    Vector2 position;
    Vector2 direction;  // unit length
};

// The region particles are born in. Template value: { "type": "cone", "angle": 25, "size": [1, 1] }.
//   POINT: at the emitter, flying in any direction.
//   CONE:  at the emitter, within `angle` degrees either side of up.
//   BOX:   anywhere in a box of `size` centred on the emitter, flying up.
struct ParticleShape {
    ParticleShapeType type = ParticleShapeType::CONE;
    float angle = 25;     // degrees, half the cone's opening
    Vector2 size{1, 1};   // box extent, local units

    void Bind(Binder& b);

    // A birth place from two uniform numbers in [0, 1], so the caller owns the randomness.
    ParticleEmission Emit(float u, float v) const;
};

}  // namespace Vorlund::Engine
