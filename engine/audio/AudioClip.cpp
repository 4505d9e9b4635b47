/*
 * Holds a sound either directly, as a length with optional samples, or as a maker run on first
 * need. Length, format, sample rate and samples are all read through Made(), which returns the
 * clip itself or the one its maker produced. The name alone is read without running the maker. The
 * field codec at the end turns a name in a template into a registered clip.
 */
#include "engine/audio/AudioClip.h"

#include <stdexcept>

#include "engine/audio/AudioClipRegistry.h"
#include "engine/core/Log.h"

namespace Vorlund::Engine {

namespace {
template <typename Sample>
float LengthOf(const std::string& name, const std::vector<Sample>& samples, int sampleRate) {
    // Rejected before the division below; 22050 samples at 44100 per second give 0.5 s.
    if (sampleRate <= 0) throw std::invalid_argument("audio clip \"" + name + "\": sample rate must be positive");
    return static_cast<float>(static_cast<double>(samples.size()) / sampleRate);
}
}  // namespace

AudioClip::AudioClip(std::string name, float lengthSeconds) : name_(std::move(name)), length_(lengthSeconds) {
    // Written as a negated comparison so that NaN, which fails every comparison, is rejected too.
    if (!(lengthSeconds >= 0)) throw std::invalid_argument("audio clip \"" + name_ + "\": length must not be negative");
}

// Members initialise in declaration order: name_ is set before LengthOf reads it, and samples are
// measured before being moved into samples_.
AudioClip::AudioClip(std::string name, std::vector<float> samples, int sampleRate)
    : name_(std::move(name)), length_(LengthOf(name_, samples, sampleRate)), sampleRate_(sampleRate),
      samples_(std::move(samples)) {}

AudioClip::AudioClip(std::string name, std::vector<std::int16_t> samples, int sampleRate)
    : name_(std::move(name)), length_(LengthOf(name_, samples, sampleRate)), sampleRate_(sampleRate),
      samples_(std::move(samples)) {}

AudioClip::AudioClip(std::string name, Maker make) : name_(std::move(name)), make_(std::move(make)) {}

const AudioClip& AudioClip::Made() const {
    if (!make_) return *this;
    if (!made_) {
        made_ = make_();
        // Storing a silent clip keeps made_ non-null, so the maker is not run again on each later
        // call.
        if (!made_) made_ = std::make_shared<AudioClip>(name_, 0.0f);  // nothing made: silence
    }
    // The made clip may have a maker of its own, so the call recurses until it reaches one
    // without.
    return made_->Made();
}

SampleFormat AudioClip::Format() const {
    const auto& samples = Made().samples_;
    if (std::holds_alternative<std::vector<float>>(samples)) return SampleFormat::FLOAT32;
    if (std::holds_alternative<std::vector<std::int16_t>>(samples)) return SampleFormat::PCM16;
    return SampleFormat::NONE;
}

std::span<const float> AudioClip::FloatSamples() const {
    if (auto* samples = std::get_if<std::vector<float>>(&Made().samples_)) return *samples;
    return {};
}

std::span<const std::int16_t> AudioClip::Pcm16Samples() const {
    if (auto* samples = std::get_if<std::vector<std::int16_t>>(&Made().samples_)) return *samples;
    return {};
}

// An unknown name leaves the field empty rather than rejecting the template: a missing
// sound is silence, and clips may be made after the templates were written.
void FieldCodec<AudioClipPtr>::Read(const nlohmann::json& v, AudioClipPtr& out, Binder& b) {
    if (v.is_null()) {
        out = nullptr;
        return;
    }
    if (!v.is_string()) detail::Expected(b, "an audio clip name", v);
    const std::string& name = v.get_ref<const std::string&>();
    out = AudioClipRegistry::Find(name);
    if (!out) Log::Warning("audio clip \"{}\" of field \"{}\" is not registered; it stays silent", name, b.CurrentField());
}

}  // namespace Vorlund::Engine
