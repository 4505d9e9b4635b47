#pragma once
#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace Vorlund::Engine {

// The mono sound being made: sounds are added into it at their start times, then it is
// levelled and turned into a 16-bit clip.
class SynthBuffer {
public:
    SynthBuffer(float seconds, int sampleRate);

    int SampleRate() const { return sampleRate_; }
    std::size_t Size() const { return samples_.size(); }
    float Seconds() const { return static_cast<float>(samples_.size()) / static_cast<float>(sampleRate_); }
    std::span<float> Samples() { return samples_; }
    std::span<const float> Samples() const { return samples_; }

    // Adds next(t), t counted from 0, for `seconds` from `start` on. What falls past the end is
    // dropped, or with `wrap` goes on from the beginning: a loop's last notes then ring into
    // its first beat, as they would when it plays again.
    template <typename Generator>
    void Mix(float start, float seconds, Generator&& next, bool wrap = false);

    // Takes out what lies below `cutoff` Hz, above all the constant offset a pulse wave carries,
    // which wastes headroom and thumps when a clip starts and stops. A loop is filtered as it
    // plays, round and round: its start then follows on from its end.
    void HighPass(float cutoff, bool loop = false);
    // Scales so that the loudest sample is at `peak` (0..1); silence stays silent.
    void Normalize(float peak);
    // Rounded to 16 bits, clipped at full scale.
    AudioClipPtr ToClip(std::string name) const;

private:
    std::size_t IndexOf(float seconds) const;

    int sampleRate_;
    std::vector<float> samples_;
};

template <typename Generator>
void SynthBuffer::Mix(float start, float seconds, Generator&& next, bool wrap) {
    const std::size_t size = samples_.size();
    if (size == 0) return;
    const std::size_t first = IndexOf(start);
    const std::size_t count = IndexOf(seconds);
    const float secondsPerSample = 1.0f / static_cast<float>(sampleRate_);
    for (std::size_t i = 0; i < count; ++i) {
        std::size_t at = first + i;
        if (at >= size) {
            if (!wrap) return;
            at %= size;
        }
        samples_[at] += next(static_cast<float>(i) * secondsPerSample);
    }
}

}  // namespace Vorlund::Engine
