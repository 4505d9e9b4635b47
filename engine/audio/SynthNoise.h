#pragma once
#include <cstdint>

namespace Vorlund::Engine {

// White noise and the random choices of a sound design (when a footstep falls, how high a
// voice is), from a seed of its own: the same seed gives the same sound on every run and
// every machine, and the game's Random is left alone.
class SynthNoise {
public:
    explicit SynthNoise(std::uint32_t seed);

    float Next() { return Range(-1.0f, 1.0f); }  // -1..1
    float Range(float low, float high) {
        const float unit = static_cast<float>(Bits() >> 8) * (1.0f / 16777216.0f);  // 24 bits: exact in a float
        return low + (high - low) * unit;
    }
    int Range(int low, int highExclusive);

private:
    // xorshift32
    std::uint32_t Bits() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return state_;
    }

    std::uint32_t state_;
};

}  // namespace Vorlund::Engine
