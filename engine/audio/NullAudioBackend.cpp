/*
 * Simulates playback with a position and a playing flag per voice. Play rewinds and starts a voice
 * that has a clip, Advance moves it on, and the end of the clip wraps or stops it. Calls on an
 * unknown voice id do nothing or report silence.
 */
#include "engine/audio/NullAudioBackend.h"

#include <cmath>

namespace Vorlund::Engine {

VoiceId NullAudioBackend::CreateVoice() {
    // Ids count up from 1, keeping 0 free to mean no voice.
    VoiceId id = nextId_++;
    voices_.emplace(id, Voice{});
    return id;
}

void NullAudioBackend::DestroyVoice(VoiceId voice) { voices_.erase(voice); }

NullAudioBackend::Voice* NullAudioBackend::Find(VoiceId voice) {
    auto it = voices_.find(voice);
    return it == voices_.end() ? nullptr : &it->second;
}

const NullAudioBackend::Voice* NullAudioBackend::Find(VoiceId voice) const {
    auto it = voices_.find(voice);
    return it == voices_.end() ? nullptr : &it->second;
}

void NullAudioBackend::SetClip(VoiceId voice, AudioClipPtr clip) {
    if (Voice* v = Find(voice)) {
        // Stopping before the swap keeps the rule that a playing voice has a clip; Advance and
        // PlayingClips dereference it unchecked.
        Stop(voice);
        v->clip = std::move(clip);
    }
}

void NullAudioBackend::SetPitch(VoiceId voice, float pitch) {
    if (Voice* v = Find(voice)) v->pitch = pitch;
}

void NullAudioBackend::SetLoop(VoiceId voice, bool loop) {
    if (Voice* v = Find(voice)) v->loop = loop;
}

void NullAudioBackend::Play(VoiceId voice) {
    if (Voice* v = Find(voice)) {
        v->position = 0;
        v->playing = v->clip != nullptr;
        if (v->playing) ++plays_[v->clip->Name()];
    }
}

void NullAudioBackend::Stop(VoiceId voice) {
    if (Voice* v = Find(voice)) {
        v->position = 0;
        v->playing = false;
    }
}

bool NullAudioBackend::IsPlaying(VoiceId voice) const {
    const Voice* v = Find(voice);
    return v && v->playing;
}

std::vector<std::string> NullAudioBackend::PlayingClips() const {
    // voices_ is unordered, so an ordered map sorts the names by id.
    std::map<VoiceId, std::string> playing;
    for (const auto& [id, voice] : voices_)
        if (voice.playing) playing.emplace(id, voice.clip->Name());
    std::vector<std::string> names;
    for (auto& [id, name] : playing) names.push_back(std::move(name));
    return names;
}

float NullAudioBackend::Position(VoiceId voice) const {
    const Voice* v = Find(voice);
    return v ? v->position : 0.0f;
}

void NullAudioBackend::Advance(VoiceId voice, float seconds) {
    Voice* v = Find(voice);
    if (!v || !v->playing) return;
    float length = v->clip->Length();
    // A negative pitch also moves forward: -2 for 0.5 s adds 1 s.
    v->position += std::abs(v->pitch) * seconds;
    if (v->position < length) return;
    if (v->loop) {
        // Position 2.5 in a 2 s clip wraps to 0.5, keeping the overshoot; a zero length would make
        // fmod return NaN.
        v->position = length > 0 ? std::fmod(v->position, length) : 0.0f;
    } else {
        v->position = 0;
        v->playing = false;
    }
}

}  // namespace Vorlund::Engine
