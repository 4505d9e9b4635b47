/*
 * Keeps a source's settings in its own fields and mirrors them to a backend voice once there is
 * one. The first Play on an active source creates that voice and hands it all the settings; until
 * then setters only store. Enabling joins the AudioSystem, whose step drives Advance, and
 * disabling leaves it and stops the voice.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioSystem.h"
#include "engine/content/Binder.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/core/World.h"

namespace Vorlund::Engine {

TOLLYBROOK_COMPONENT(AudioSource);

AudioSource::~AudioSource() {
    // The voice goes back to the backend that made it, even if another has been installed since.
    if (voice_) backend_->DestroyVoice(voice_);
}

void AudioSource::Bind(Binder& b) {
    b.Field("clip", clip_);
    b.Field("loop", loop_);
    b.Field("volume", volume_);
    b.Field("pitch", pitch_);
    // Bind fills the fields without passing through the setters, so their limits are applied here:
    // a volume of 1.5 becomes 1.
    volume_ = std::clamp(volume_, 0.0f, 1.0f);
    pitch_ = std::clamp(pitch_, MIN_PITCH, MAX_PITCH);
}

void AudioSource::OnEnable() {
    if (World* world = GetWorld()) world->System<AudioSystem>().Add(this);
}

void AudioSource::OnDisable() {
    if (World* world = GetWorld())
        if (auto* system = world->FindSystem<AudioSystem>()) system->Remove(this);
    Stop();
}

VoiceId AudioSource::Voice() {
    // A backend that returns 0 leaves no voice stored, so the next Play asks again.
    if (voice_) return voice_;
    backend_ = &AudioBackend::Current();
    voice_ = backend_->CreateVoice();
    backend_->SetClip(voice_, clip_);
    backend_->SetLoop(voice_, loop_);
    backend_->SetVolume(voice_, volume_);
    backend_->SetPitch(voice_, pitch_);
    return voice_;
}

void AudioSource::SetClip(AudioClipPtr clip) {
    clip_ = std::move(clip);
    if (voice_) backend_->SetClip(voice_, clip_);
}

void AudioSource::SetLoop(bool loop) {
    loop_ = loop;
    if (voice_) backend_->SetLoop(voice_, loop_);
}

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    if (voice_) backend_->SetVolume(voice_, volume_);
}

void AudioSource::SetPitch(float pitch) {
    pitch_ = std::clamp(pitch, MIN_PITCH, MAX_PITCH);
    if (voice_) backend_->SetPitch(voice_, pitch_);
}

void AudioSource::Play() {
    if (!IsActiveAndEnabled()) return;
    VoiceId voice = Voice();
    backend_->Play(voice);
}

void AudioSource::Stop() {
    if (voice_) backend_->Stop(voice_);
}

bool AudioSource::IsPlaying() const { return voice_ && backend_->IsPlaying(voice_); }

float AudioSource::Time() const { return voice_ ? backend_->Position(voice_) : 0.0f; }

void AudioSource::Advance(float dt) {
    if (voice_) backend_->Advance(voice_, dt);
}

}  // namespace Vorlund::Engine
