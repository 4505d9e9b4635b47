#pragma once
#include <cstdint>
#include <random>

namespace Vorlund::Engine {

// The game's one random source; seeded for deterministic runs.
class Random {
public:
    static void InitState(std::uint32_t seed);
    // Integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    // Float in [minInclusive, maxInclusive].
    static float Range(float minInclusive, float maxInclusive);
    // Float in [0, 1].
    static float Value();

private:
    static std::mt19937& Engine();
};

}  // namespace Vorlund::Engine
