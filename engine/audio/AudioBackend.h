#pragma once
#include <cstdint>

#include "engine/audio/AudioClip.h"

namespace Vorlund::Engine {

using VoiceId = std::uint32_t;  // 0 is no voice

// What plays sound: voices that each hold a clip, a volume, a pitch and a loop flag.
// One backend serves the whole run; it is installed at start before any source exists.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    virtual VoiceId CreateVoice() = 0;
    virtual void DestroyVoice(VoiceId voice) = 0;

    // Stops the voice and gives it the clip; null leaves it nothing to play.
    virtual void SetClip(VoiceId voice, AudioClipPtr clip) = 0;
    virtual void SetVolume(VoiceId voice, float volume) = 0;  // 0..1
    virtual void SetPitch(VoiceId voice, float pitch) = 0;    // playback speed, -3..3
    virtual void SetLoop(VoiceId voice, bool loop) = 0;
    // From the start of the clip, cutting off what the voice was playing.
    virtual void Play(VoiceId voice) = 0;
    // Silences and rewinds.
    virtual void Stop(VoiceId voice) = 0;

    virtual bool IsPlaying(VoiceId voice) const = 0;
    virtual float Position(VoiceId voice) const = 0;  // seconds into the clip

    // Game time that passed for the voice's source. A backend on a device follows the
    // device's clock instead and may use this only to refresh what it reports.
    virtual void Advance(VoiceId voice, float seconds) = 0;

    // The backend in use: the installed one, else a NullAudioBackend.
    static AudioBackend& Current();
    static void Install(AudioBackend* backend);  // not owned; nullptr restores the null backend
};

}  // namespace Vorlund::Engine
