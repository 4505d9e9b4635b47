#pragma once
#include <AL/al.h>
#include <AL/alc.h>

#include <functional>
#include <memory>
#include <span>
#include <unordered_map>

#include "engine/audio/AudioBackend.h"

namespace Vorlund::Engine {

// Plays voices through OpenAL Soft: one AL source per voice, one AL buffer per clip, uploaded
// the first time a voice gets the clip and shared after that. The device keeps its own time,
// so Advance has nothing to do. OpenAL cannot play backwards: a negative pitch plays forwards
// at the same speed, as the null backend counts it.
class OpenAlAudioBackend final : public AudioBackend {
public:
    // Gives a backend on some device, or nullptr when none opens.
    using Opener = std::function<std::unique_ptr<OpenAlAudioBackend>()>;

    // The system's default output device; nullptr when there is none. In a browser it plays from
    // the player's first touch, click or key on (browsers start sound suspended).
    static std::unique_ptr<OpenAlAudioBackend> OpenDefault();
    // A device that mixes only when Render asks it to (mono float at `sampleRate`); it needs no
    // sound hardware, so tests hear exactly what a device would play. nullptr if OpenAL lacks it
    // (a browser's does).
    static std::unique_ptr<OpenAlAudioBackend> OpenLoopback(int sampleRate);
    // The backend for the run: what `open` gives, else the null backend, said once in the log.
    static std::unique_ptr<AudioBackend> Choose(const Opener& open = OpenDefault);

    ~OpenAlAudioBackend() override;
    OpenAlAudioBackend(const OpenAlAudioBackend&) = delete;
    OpenAlAudioBackend& operator=(const OpenAlAudioBackend&) = delete;

    VoiceId CreateVoice() override;  // 0 when OpenAL has no source left
    void DestroyVoice(VoiceId voice) override;

    void SetClip(VoiceId voice, AudioClipPtr clip) override;
    void SetVolume(VoiceId voice, float volume) override;
    void SetPitch(VoiceId voice, float pitch) override;
    void SetLoop(VoiceId voice, bool loop) override;
    void Play(VoiceId voice) override;
    void Stop(VoiceId voice) override;

    bool IsPlaying(VoiceId voice) const override;
    float Position(VoiceId voice) const override;
    void Advance(VoiceId, float) override {}

    // Mixes the next out.size() samples of a loopback device into `out`; zeros on a device
    // that plays by itself.
    void Render(std::span<float> out);

    std::size_t BufferCount() const { return buffers_.size(); }

private:
    struct Buffer {
        std::weak_ptr<const AudioClip> clip;  // the cache entry is stale once the clip is gone
        ALuint name = 0;
    };

    // Takes ownership of both.
    OpenAlAudioBackend(ALCdevice* device, ALCcontext* context, bool loopback);
    static std::unique_ptr<OpenAlAudioBackend> WithContext(ALCdevice* device, const ALCint* attributes,
                                                           bool loopback);

    void MakeCurrent() const;
    bool Has(VoiceId voice) const { return voices_.contains(voice); }
    ALuint BufferFor(const AudioClipPtr& clip);
    void DropUnusedBuffers();

    ALCdevice* device_;
    ALCcontext* context_;
    bool loopback_;
    // Voice ids are the AL source names; each holds its clip so the clip's buffer stays valid.
    std::unordered_map<VoiceId, AudioClipPtr> voices_;
    std::unordered_map<const AudioClip*, Buffer> buffers_;
    bool warnedNoSource_ = false;
};

}  // namespace Vorlund::Engine
