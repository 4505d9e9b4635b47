#pragma once

namespace Vorlund::Engine {

enum class SynthFilterMode { LOWPASS, HIGHPASS, BANDPASS };

// A resonant two-pole filter (state-variable, trapezoidal form): stays stable while its
// cutoff sweeps every sample, which shapes noise into wind, water, fire and rotors. Process
// runs for every sample of every filtered note, so it is here to be inlined.
class SynthFilter {
public:
    // `resonance` is the filter's Q: 0.707 is flat, higher rings at the cutoff.
    SynthFilter(SynthFilterMode mode, int sampleRate, float cutoff, float resonance = 0.707f);

    // Kept between 10 Hz and just under half the sample rate.
    void SetCutoff(float hz);
    float Process(float in) {
        const float v3 = in - s2_;
        const float band = a1_ * s1_ + a2_ * v3;
        const float low = s2_ + a2_ * s1_ + a3_ * v3;
        s1_ = 2 * band - s1_;
        s2_ = 2 * low - s2_;
        switch (mode_) {
            case SynthFilterMode::LOWPASS: return low;
            case SynthFilterMode::BANDPASS: return band;
            case SynthFilterMode::HIGHPASS: return in - damping_ * band - low;
        }
        return 0;
    }

private:
    SynthFilterMode mode_;
    float sampleRate_;
    float damping_;  // 1/Q
    float cutoff_ = -1;
    float a1_ = 0, a2_ = 0, a3_ = 0;
    float s1_ = 0, s2_ = 0;
};

}  // namespace Vorlund::Engine
