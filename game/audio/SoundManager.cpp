/*
 * Turns sound signals into calls on two audio sources. Start subscribes the handlers and OnDestroy
 * removes them. The three play handlers go through PlayOn, which checks the player's sound
 * setting, looks up the clip, sets looping and starts the channel. Stop, volume and speed act on
 * audioSource alone, and a changed volume or pitch carries over to later effects there until a
 * reset signal or Stop.
 */
#include "game/audio/SoundManager.h"

#include "engine/audio/AudioClipRegistry.h"
#include "engine/content/Binder.h"
#include "engine/content/ComponentRegistry.h"
#include "framework/signals/GameSignals.h"
#include "framework/signals/Signals.h"
#include "game/audio/SoundBank.h"
#include "game/profile/UserProfile.h"

namespace Vorlund::Brackwater {

using Stick::Signals;

TOLLYBROOK_COMPONENT(SoundManager);

void SoundManager::Bind(Engine::Binder& b) {
    b.Field("audioSource", audioSource);
    b.Field("optionalAudioSource", optionalAudioSource);
}

void SoundManager::Start() {
    if (audioSource) audioSource->SetLoop(false);
    if (optionalAudioSource) optionalAudioSource->SetLoop(false);
    Signals::Get<PlaySound>().AddListener(this, &SoundManager::Play);
    Signals::Get<PlaySoundLoop>().AddListener(this, &SoundManager::PlayLoop);
    Signals::Get<PlaySoundAdditional>().AddListener(this, &SoundManager::PlayAdditional);
    Signals::Get<StopSound>().AddListener(this, &SoundManager::Stop);
    // The namespace is spelled out because inside this class a bare ChangeVolume or ResetVolume
    // would find the member function, not the signal type.
    Signals::Get<Brackwater::ChangeVolume>().AddListener(this, &SoundManager::ChangeVolume);
    Signals::Get<Brackwater::ResetVolume>().AddListener(this, &SoundManager::ResetVolume);
    Signals::Get<ChangeSoundSpeed>().AddListener(this, &SoundManager::ChangeSpeed);
    Signals::Get<ResetSoundSpeed>().AddListener(this, &SoundManager::ResetSpeed);
    listening = true;
}

void SoundManager::OnDestroy() {
    // Only Start sets the flag, so a component destroyed before it started has no listeners to
    // remove.
    if (!listening) return;
    Signals::Get<PlaySound>().RemoveListener(this, &SoundManager::Play);
    Signals::Get<PlaySoundLoop>().RemoveListener(this, &SoundManager::PlayLoop);
    Signals::Get<PlaySoundAdditional>().RemoveListener(this, &SoundManager::PlayAdditional);
    Signals::Get<StopSound>().RemoveListener(this, &SoundManager::Stop);
    Signals::Get<Brackwater::ChangeVolume>().RemoveListener(this, &SoundManager::ChangeVolume);
    Signals::Get<Brackwater::ResetVolume>().RemoveListener(this, &SoundManager::ResetVolume);
    Signals::Get<ChangeSoundSpeed>().RemoveListener(this, &SoundManager::ChangeSpeed);
    Signals::Get<ResetSoundSpeed>().RemoveListener(this, &SoundManager::ResetSpeed);
    listening = false;
}

void SoundManager::PlayOn(Engine::AudioSource* channel, SOUND_TYPE type, bool loop) {
    if (!channel || !UserProfile::IsEnableSound()) return;
    // A type without a clip plays the channel's last clip again.
    if (Engine::AudioClipPtr clip = Engine::AudioClipRegistry::Find(SoundBank::ClipName(type))) channel->SetClip(clip);
    // Set on every play because the source keeps the flag: a one-shot following a loop would
    // otherwise repeat.
    channel->SetLoop(loop);
    channel->Play();
}

void SoundManager::Play(SOUND_TYPE type) { PlayOn(audioSource.Get(), type, false); }

void SoundManager::PlayLoop(SOUND_TYPE type) { PlayOn(audioSource.Get(), type, true); }

void SoundManager::PlayAdditional(SOUND_TYPE type) { PlayOn(optionalAudioSource.Get(), type, false); }

void SoundManager::Stop() {
    Engine::AudioSource* channel = audioSource.Get();
    if (!channel) return;
    if (channel->Loop()) channel->Stop();  // a one-shot plays to its end
    channel->SetLoop(false);
    // Volume and speed go back to normal even when a one-shot is still playing, so its tail is
    // heard at the defaults.
    ResetVolume();
    ResetSpeed();
}

void SoundManager::ChangeVolume(float volume) {
    // A value outside 0 to 1 is ignored, not clamped: 1.5 leaves the volume as it was.
    if (volume >= 0 && volume <= 1 && audioSource) audioSource->SetVolume(volume);
}

void SoundManager::ResetVolume() {
    if (audioSource) audioSource->SetVolume(1);
}

void SoundManager::ChangeSpeed(float pitch) {
    if (pitch >= Engine::AudioSource::MIN_PITCH && pitch <= Engine::AudioSource::MAX_PITCH && audioSource)
        audioSource->SetPitch(pitch);
}

void SoundManager::ResetSpeed() {
    if (audioSource) audioSource->SetPitch(DEFAULT_PITCH);
}

}  // namespace Vorlund::Brackwater
