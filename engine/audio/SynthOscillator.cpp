/*
 * Fills the shared sine table and sets where an oscillator starts.
 */
#include "engine/audio/SynthOscillator.h"

#include <cmath>
#include <numbers>

namespace Vorlund::Engine {

// The extra last entry lets Sine interpolate from entry 4095 without wrapping.
const std::array<float, SynthOscillator::TABLE_SIZE + 1> SynthOscillator::SINE_TABLE = [] {
    std::array<float, TABLE_SIZE + 1> table{};
    for (int i = 0; i <= TABLE_SIZE; ++i) table[i] = static_cast<float>(std::sin(2 * std::numbers::pi * i / TABLE_SIZE));
    return table;
}();

// Subtracting the floor wraps the phase: -0.25 becomes 0.75.
SynthOscillator::SynthOscillator(SynthWave wave, int sampleRate, float duty, float phase)
    : wave_(wave), secondsPerSample_(1.0f / static_cast<float>(sampleRate)), duty_(duty),
      phase_(phase - std::floor(phase)) {}

}  // namespace Vorlund::Engine
