#pragma once
#include <cstddef>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "framework/types/GameEnums.h"

namespace Vorlund::Brackwater {

// Plays one looping music track, chosen by type and asked for by signal, on the music
// channel. The clip of a type is the sound bank's track of that name. Until every track is
// made it makes a few notes of the next one each frame, so no case waits for its music.
class BackgroundMusic final : public Engine::Component {
public:
    static constexpr std::size_t NOTES_PER_FRAME = 24;

    Engine::Ref<Engine::AudioSource> audioSource;
    bool playFromStart = true;

    void Bind(Engine::Binder& b) override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Play(BACKGROUND_TYPE type);
    void Stop();

    bool listening = false;
    bool preparing = true;
};

}  // namespace Vorlund::Brackwater
