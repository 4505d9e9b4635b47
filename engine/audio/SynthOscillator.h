#pragma once
#include <array>

namespace Vorlund::Engine {

enum class SynthWave { SINE, TRIANGLE, SAW, SQUARE, PULSE };

// A tone generator whose frequency may change every sample (sweeps, vibrato) without clicks,
// since the phase carries on. The square, pulse and saw are plain, not band-limited: their
// edge is the sound of old game consoles. Next and Sine run for every sample of every note,
// so they are here to be inlined.
class SynthOscillator {
public:
    // `duty` is the high part of a PULSE period (0..1); `phase` where the first period starts, in turns.
    SynthOscillator(SynthWave wave, int sampleRate, float duty = 0.25f, float phase = 0);

    // The next sample (-1..1) at `frequency` Hz (not negative).
    float Next(float frequency) {
        const float p = phase_;
        phase_ += frequency * secondsPerSample_;
        phase_ -= static_cast<float>(static_cast<int>(phase_));  // back into 0..1
        switch (wave_) {
            case SynthWave::SINE: return Sine(p);
            case SynthWave::TRIANGLE: return p < 0.5f ? 4 * p - 1 : 3 - 4 * p;
            case SynthWave::SAW: return 2 * p - 1;
            case SynthWave::SQUARE: return p < 0.5f ? 1.0f : -1.0f;
            case SynthWave::PULSE: return p < duty_ ? 1.0f : -1.0f;
        }
        return 0;
    }

    // sin(2π·turns) for turns ≥ 0, from a table: cheaper than std::sin and the same on every run.
    static float Sine(float turns) {
        const float position = (turns - static_cast<float>(static_cast<long>(turns))) * TABLE_SIZE;
        const int i = static_cast<int>(position);
        const float fraction = position - static_cast<float>(i);
        return SINE_TABLE[i] + (SINE_TABLE[i + 1] - SINE_TABLE[i]) * fraction;
    }

private:
    static constexpr int TABLE_SIZE = 4096;
    static const std::array<float, TABLE_SIZE + 1> SINE_TABLE;

    SynthWave wave_;
    float secondsPerSample_;
    float duty_;
    float phase_;  // in turns, 0..1
};

}  // namespace Vorlund::Engine
