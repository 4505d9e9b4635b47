#pragma once
#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace Vorlund::Engine {

// A channel that plays one clip at a time through the audio backend, kept in game time by
// the AudioSystem. Template fields: "clip" (a registered name), "loop", "volume", "pitch".
// Deactivating the object stops it.
class AudioSource final : public Component {
public:
    static constexpr float MIN_PITCH = -3;
    static constexpr float MAX_PITCH = 3;

    ~AudioSource() override;

    void Bind(Binder& b) override;
    void OnEnable() override;
    void OnDisable() override;

    const AudioClipPtr& Clip() const { return clip_; }
    // Stops what was playing.
    void SetClip(AudioClipPtr clip);
    bool Loop() const { return loop_; }
    void SetLoop(bool loop);
    float Volume() const { return volume_; }
    void SetVolume(float volume);  // clamped to 0..1
    float Pitch() const { return pitch_; }
    void SetPitch(float pitch);  // clamped to MIN_PITCH..MAX_PITCH

    // From the start of the clip, cutting off what was playing; nothing while inactive.
    void Play();
    void Stop();
    bool IsPlaying() const;
    float Time() const;  // seconds into the clip; 0 when stopped

    // Game time passed (the AudioSystem, once a frame).
    void Advance(float dt);

private:
    // Made on first use, so a template's values are in place before the backend hears of it.
    VoiceId Voice();

    AudioBackend* backend_ = nullptr;  // the one the voice was made on
    VoiceId voice_ = 0;
    AudioClipPtr clip_;
    bool loop_ = false;
    float volume_ = 1;
    float pitch_ = 1;
};

}  // namespace Vorlund::Engine
