#pragma once
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "framework/types/GameEnums.h"

namespace Vorlund::Brackwater {

// Plays the game's sound effects, chosen by type and asked for by signal, on two channels:
// the main one (one-shots, loops, volume and speed) and a second one for clicks over a
// running effect. The clip of a type is the sound bank's clip of that name.
class SoundManager final : public Engine::Component {
public:
    static constexpr float DEFAULT_PITCH = 1.0f;

    Engine::Ref<Engine::AudioSource> audioSource;
    Engine::Ref<Engine::AudioSource> optionalAudioSource;

    void Bind(Engine::Binder& b) override;
    void Start() override;
    void OnDestroy() override;

private:
    void Play(SOUND_TYPE type);
    void PlayLoop(SOUND_TYPE type);
    void PlayAdditional(SOUND_TYPE type);
    void Stop();
    void ChangeVolume(float volume);
    void ResetVolume();
    void ChangeSpeed(float pitch);
    void ResetSpeed();
    static void PlayOn(Engine::AudioSource* channel, SOUND_TYPE type, bool loop);

    bool listening = false;
};

}  // namespace Vorlund::Brackwater
