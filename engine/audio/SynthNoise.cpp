#include "engine/audio/SynthNoise.h"

namespace Vorlund::Engine {

// xorshift never leaves zero, so a zero seed is moved off it.
SynthNoise::SynthNoise(std::uint32_t seed) : state_(seed ? seed : 0x9e3779b9u) {}

int SynthNoise::Range(int low, int highExclusive) {
    if (highExclusive <= low) return low;
    return low + static_cast<int>(Bits() % static_cast<std::uint32_t>(highExclusive - low));
}

}  // namespace Vorlund::Engine
