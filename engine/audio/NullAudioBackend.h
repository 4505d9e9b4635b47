#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace Vorlund::Engine {

// Plays nothing but keeps time as a device would: a voice advances by |pitch| × game time,
// a one-shot stops when its clip's length has passed, a looping one wraps around. It counts
// what it was asked to play, so a headless run can tell what a player would have heard.
class NullAudioBackend final : public AudioBackend {
public:
    VoiceId CreateVoice() override;
    void DestroyVoice(VoiceId voice) override;

    void SetClip(VoiceId voice, AudioClipPtr clip) override;
    void SetVolume(VoiceId, float) override {}  // nothing is heard
    void SetPitch(VoiceId voice, float pitch) override;
    void SetLoop(VoiceId voice, bool loop) override;
    void Play(VoiceId voice) override;
    void Stop(VoiceId voice) override;

    bool IsPlaying(VoiceId voice) const override;
    float Position(VoiceId voice) const override;
    void Advance(VoiceId voice, float seconds) override;

    std::size_t VoiceCount() const { return voices_.size(); }
    // How often each clip, by name, started playing.
    const std::map<std::string, std::uint64_t>& PlayCounts() const { return plays_; }
    // The names of the clips playing now, in voice order.
    std::vector<std::string> PlayingClips() const;

private:
    struct Voice {
        AudioClipPtr clip;
        float pitch = 1;
        float position = 0;
        bool loop = false;
        bool playing = false;
    };
    Voice* Find(VoiceId voice);
    const Voice* Find(VoiceId voice) const;

    std::unordered_map<VoiceId, Voice> voices_;
    std::map<std::string, std::uint64_t> plays_;  // one entry per clip name: bounded by the clips
    VoiceId nextId_ = 1;
};

}  // namespace Vorlund::Engine
