/*
 * Answers the play and stop music signals by changing the clip of one looping audio source. Start
 * subscribes and prepares the source, Play and Stop then run as signals arrive, and OnDestroy
 * unsubscribes. The music setting is read just before playback starts, so nothing here halts a
 * running track when the setting changes.
 */
#include "game/audio/BackgroundMusic.h"

#include "engine/audio/AudioClipRegistry.h"
#include "engine/content/Binder.h"
#include "engine/content/ComponentRegistry.h"
#include "framework/signals/GameSignals.h"
#include "framework/signals/Signals.h"
#include "game/audio/SoundBank.h"
#include "game/profile/UserProfile.h"

namespace Vorlund::Brackwater {

using Stick::Signals;

TOLLYBROOK_COMPONENT(BackgroundMusic);

void BackgroundMusic::Bind(Engine::Binder& b) {
    b.Field("audioSource", audioSource);
    b.Field("playFromStart", playFromStart);
}

void BackgroundMusic::Start() {
    Signals::Get<PlayBackgroundMusic>().AddListener(this, &BackgroundMusic::Play);
    Signals::Get<StopBackgroundMusic>().AddListener(this, &BackgroundMusic::Stop);
    // Set before the source check, so a channel without a source still unsubscribes in OnDestroy.
    listening = true;
    if (!audioSource) return;
    // A channel the scene gave no track starts with the home music.
    if (!audioSource->Clip()) audioSource->SetClip(Engine::AudioClipRegistry::Find(SoundBank::ClipName(BACKGROUND_TYPE::BG_HOME)));
    audioSource->SetLoop(true);
    if (UserProfile::IsEnableMusic() && playFromStart) audioSource->Play();
}

void BackgroundMusic::OnDestroy() {
    if (!listening) return;
    Signals::Get<PlayBackgroundMusic>().RemoveListener(this, &BackgroundMusic::Play);
    Signals::Get<StopBackgroundMusic>().RemoveListener(this, &BackgroundMusic::Stop);
    listening = false;
}

void BackgroundMusic::Play(BACKGROUND_TYPE type) {
    if (!audioSource) return;
    // BG_HOME and numbers outside the enumeration both take the home track.
    const bool known = type >= BACKGROUND_TYPE::BG_BACKDOOR && type <= BACKGROUND_TYPE::BG_UP;
    // If no clip is found, the source keeps the one it has, and that one is played below.
    if (Engine::AudioClipPtr clip =
            Engine::AudioClipRegistry::Find(SoundBank::ClipName(known ? type : BACKGROUND_TYPE::BG_HOME)))
        audioSource->SetClip(clip);
    if (UserProfile::IsEnableMusic()) audioSource->Play();
}

void BackgroundMusic::Stop() {
    if (audioSource) audioSource->Stop();
}

}  // namespace Vorlund::Brackwater
