#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "framework/types/GameEnums.h"

namespace Vorlund::Brackwater {

// The game's sounds: an effect for every SOUND_TYPE and a looping track for every
// BACKGROUND_TYPE, mono 16-bit, registered by name for templates and the sound players.
// Each is synthesized when it is first used, since making all of them at start would
// cost a noticeable part of a second; a track takes 15 ms or so, too long for one frame,
// so the game has the tracks made in the background ahead of their use (PrepareMusic).
// Fixed seeds: the same samples on every run.
class SoundBank {
public:
    static constexpr int SAMPLE_RATE = 22050;

    // "sound/BUTTON_CLICK", "music/BG_HOME"; "" for a number outside the enumeration.
    static std::string ClipName(SOUND_TYPE type);
    static std::string ClipName(BACKGROUND_TYPE type);

    // The clip, made when first used; null for a number outside the enumeration.
    static Engine::AudioClipPtr Make(SOUND_TYPE type);
    static Engine::AudioClipPtr Make(BACKGROUND_TYPE type);
    // Every effect in value order, then every track in value order.
    static std::vector<Engine::AudioClipPtr> MakeAll();

    // Registers every clip in the AudioClipRegistry.
    static void RegisterAll();

    // Notes a background turn makes: where turns share the main thread's idle moments, one
    // takes under half a millisecond on average (a few dear notes reach 6 ms).
    static constexpr std::size_t NOTES_PER_TURN = 8;
    // Starts making, through the background work, every registered track not made yet. A
    // track wanted before then is finished when it is first played.
    static void PrepareMusic();
    // Makes the registered track of `type` now, if it is not yet.
    static void Prepare(BACKGROUND_TYPE type);
    // What the game does at start: every clip registered, Home's track made before the first
    // frame (it plays from it), the others in the background, so that no case waits for its music.
    static void StartUp();
};

}  // namespace Vorlund::Brackwater
