#include "engine/audio/SynthBuffer.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/audio/SynthFilter.h"

namespace Vorlund::Engine {

SynthBuffer::SynthBuffer(float seconds, int sampleRate) : sampleRate_(sampleRate) {
    if (sampleRate <= 0) throw std::invalid_argument("synth buffer: sample rate must be positive");
    samples_.assign(IndexOf(seconds), 0.0f);
}

std::size_t SynthBuffer::IndexOf(float seconds) const {
    return seconds > 0 ? static_cast<std::size_t>(std::lround(static_cast<double>(seconds) * sampleRate_)) : 0;
}

void SynthBuffer::HighPass(float cutoff, bool loop) {
    SynthFilter filter(SynthFilterMode::HIGHPASS, sampleRate_, cutoff);
    if (loop) {
        for (float s : samples_) filter.Process(s);  // one round to settle, as after playing it once
    }
    for (float& s : samples_) s = filter.Process(s);
}

void SynthBuffer::Normalize(float peak) {
    float loudest = 0;
    for (float s : samples_) loudest = std::max(loudest, std::abs(s));
    if (loudest == 0) return;
    const float gain = peak / loudest;
    for (float& s : samples_) s *= gain;
}

AudioClipPtr SynthBuffer::ToClip(std::string name) const {
    std::vector<std::int16_t> pcm(samples_.size());
    // Rounded half away from zero as lround does, without its call per sample (a track is a
    // million of them, converted in the frame that first plays it): in double, x ± 0.5 is exact.
    std::transform(samples_.begin(), samples_.end(), pcm.begin(), [](float s) {
        const double x = static_cast<double>(std::clamp(s, -1.0f, 1.0f) * 32767.0f);
        return static_cast<std::int16_t>(x + (x < 0 ? -0.5 : 0.5));
    });
    return std::make_shared<AudioClip>(std::move(name), std::move(pcm), sampleRate_);
}

}  // namespace Vorlund::Engine
