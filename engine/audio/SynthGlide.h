#pragma once
#include <algorithm>
#include <cmath>

namespace Vorlund::Engine {

// A pitch or cutoff moving from `from` to `to` over `seconds`, by the same ratio each sample
// (evenly in musical steps), then holding; one multiplication a sample instead of a pow.
class SynthGlide {
public:
    SynthGlide(float from, float to, float seconds, int sampleRate)
        : value_(from), samplesLeft_(static_cast<long>(std::max(seconds, 0.0f) * static_cast<float>(sampleRate))) {
        if (to > 0 && from > 0 && to != from && samplesLeft_ > 0)
            step_ = std::pow(to / from, 1.0f / static_cast<float>(samplesLeft_));
    }

    float Value() const { return value_; }
    bool Moving() const { return step_ != 1.0f && samplesLeft_ > 0; }
    // Moves one sample on.
    void Next() {
        if (samplesLeft_ <= 0) return;
        --samplesLeft_;
        value_ *= step_;
    }

private:
    float value_;
    float step_ = 1.0f;
    long samplesLeft_;
};

}  // namespace Vorlund::Engine
