/*
 * Works out the coefficients that Process applies to each sample; the running state is left alone,
 * so the cutoff can move in mid-sound.
 */
#include "engine/audio/SynthFilter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Vorlund::Engine {

SynthFilter::SynthFilter(SynthFilterMode mode, int sampleRate, float cutoff, float resonance)
    : mode_(mode), sampleRate_(static_cast<float>(sampleRate)), damping_(1.0f / std::max(resonance, 0.1f)) {
    SetCutoff(cutoff);
}

void SynthFilter::SetCutoff(float hz) {
    hz = std::clamp(hz, 10.0f, 0.49f * sampleRate_);
    // cutoff_ starts at -1, below the clamp, so the constructor's call gets past this.
    if (hz == cutoff_) return;  // sweeps often hold still; tan is the costly part
    cutoff_ = hz;
    const float g = std::tan(std::numbers::pi_v<float> * hz / sampleRate_);
    a1_ = 1 / (1 + g * (g + damping_));
    a2_ = g * a1_;
    a3_ = g * a2_;
}

}  // namespace Vorlund::Engine
