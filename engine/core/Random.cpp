#include "engine/core/Random.h"

namespace Vorlund::Engine {

// The standard distributions are not specified bit for bit, so the same seed gave other
// draws under libstdc++ (desktop) and libc++ (browser). Mapping the engine's 32-bit words
// ourselves keeps a seeded run, and a scenario reported from one platform, the same on all.

std::mt19937& Random::Engine() {
    static std::mt19937 engine(std::random_device{}());
    return engine;
}

void Random::InitState(std::uint32_t seed) { Engine().seed(seed); }

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // Multiply-shift: the word scaled onto the span; the bias (span / 2^32) is far below
    // anything a game draw can show.
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    const auto offset = (static_cast<std::uint64_t>(Engine()()) * span) >> 32;
    return static_cast<int>(static_cast<std::int64_t>(minInclusive) + static_cast<std::int64_t>(offset));
}

float Random::Range(float minInclusive, float maxInclusive) {
    if (maxInclusive <= minInclusive) return minInclusive;
    // 24 bits fill a float's mantissa exactly; dividing by 2^24 - 1 reaches both ends.
    constexpr float TOP = 16777215.0f;
    const float unit = static_cast<float>(Engine()() >> 8) / TOP;
    const float value = minInclusive + unit * (maxInclusive - minInclusive);
    return value > maxInclusive ? maxInclusive : value;
}

float Random::Value() { return Range(0.0f, 1.0f); }

}  // namespace Vorlund::Engine
