#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "engine/content/Binder.h"

namespace Vorlund::Engine {

enum class SampleFormat { NONE, FLOAT32, PCM16 };

class AudioClip;
using AudioClipPtr = std::shared_ptr<const AudioClip>;

// A sound by name: its length and, when it has been made, its mono samples. Shared and
// immutable, so a source may keep playing a clip that was replaced in the registry.
class AudioClip {
public:
    using Maker = std::function<AudioClipPtr()>;

    // Without samples: only the length is known (enough to keep time on the null backend).
    AudioClip(std::string name, float lengthSeconds);
    // Mono samples at `sampleRate` per second; the length follows from them.
    AudioClip(std::string name, std::vector<float> samples, int sampleRate);
    AudioClip(std::string name, std::vector<std::int16_t> samples, int sampleRate);
    // Made by `make` when first asked for its length, format or samples, so a clip that takes
    // time to make costs nothing until it is used. Not thread-safe: clips are used on the
    // game's thread.
    AudioClip(std::string name, Maker make);

    const std::string& Name() const { return name_; }
    float Length() const { return Made().length_; }
    SampleFormat Format() const;
    int SampleRate() const { return Made().sampleRate_; }  // 0 without samples
    std::span<const float> FloatSamples() const;          // empty unless FLOAT32
    std::span<const std::int16_t> Pcm16Samples() const;   // empty unless PCM16

private:
    // This clip, or the one its maker made.
    const AudioClip& Made() const;

    std::string name_;
    Maker make_;
    mutable AudioClipPtr made_;
    float length_ = 0;
    int sampleRate_ = 0;
    std::variant<std::monostate, std::vector<float>, std::vector<std::int16_t>> samples_;
};

// A clip field is written as the clip's registered name.
template <>
struct FieldCodec<AudioClipPtr> {
    static void Read(const nlohmann::json& v, AudioClipPtr& out, Binder& b);
};

}  // namespace Vorlund::Engine
