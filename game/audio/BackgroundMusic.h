#pragma once
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "framework/types/GameEnums.h"

namespace Vorlund::Brackwater {

// Plays one looping music track, chosen by type and asked for by signal, on the music
// channel. The clip of a type is the sound bank's track of that name.
class BackgroundMusic final : public Engine::Component {
public:
    Engine::Ref<Engine::AudioSource> audioSource;
    bool playFromStart = true;

    void Bind(Engine::Binder& b) override;
    void Start() override;
    void OnDestroy() override;

private:
    void Play(BACKGROUND_TYPE type);
    void Stop();

    bool listening = false;
};

}  // namespace Vorlund::Brackwater
