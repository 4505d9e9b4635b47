/*
 * Drives the sound and music players through signals and reads the result off their audio sources.
 * A test first sets any profile switch it needs, then calls Start, which builds both players from
 * a template written to a temporary folder, dispatches signals and looks at clip, loop flag,
 * volume, pitch and playing state. Sound has two channels, one for main effects and loops and one
 * for additional sounds, while music has a single source. The preferences store and the clip
 * registry are process-wide, so the fixture detaches the one and empties the other at the end.
 */
#include "game/audio/SoundManager.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/audio/AudioClipRegistry.h"
#include "engine/content/TemplateLibrary.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/Prefs.h"
#include "framework/signals/GameSignals.h"
#include "framework/signals/Signals.h"
#include "game/audio/BackgroundMusic.h"
#include "game/audio/SoundBank.h"
#include "game/profile/UserProfile.h"
#include "tests/support/HeadlessWorld.h"
#include "tests/support/TempFolder.h"

namespace Vorlund::Brackwater {
namespace {

using Stick::Signals;

// The sound and music players as the game scene holds them.
class SoundManagerTest : public ::testing::Test {
protected:
    SoundManagerTest() {
        Engine::Prefs::Install(&store);
        SoundBank::RegisterAll();
        // The temporary stream closes at the end of this statement, so the file is complete before
        // Start loads it. The references name an object path and a component, and each must match
        // the objects listed here.
        std::ofstream(templates.Path() / "Players.json") << R"({ "name": "Players", "children": [
            { "name": "Sound",
              "components": [ { "type": "SoundManager", "audioSource": "@Sound/Main:AudioSource",
                                "optionalAudioSource": "@Sound/Second:AudioSource" } ],
              "children": [ { "name": "Main", "components": [ { "type": "AudioSource" } ] },
                            { "name": "Second", "components": [ { "type": "AudioSource" } ] } ] },
            { "name": "Music",
              "components": [ { "type": "AudioSource" }, { "type": "BackgroundMusic", "audioSource": "@Music:AudioSource" } ] } ] })";
    }
    ~SoundManagerTest() override {
        // Null when a test never started the players or has destroyed them itself.
        if (players) {
            headless.world().Destroy(players);
            headless.world().CollectGarbage();
        }
        Engine::AudioClipRegistry::Clear();
        // The store is a member and dies after this body, so the global pointer has to be dropped
        // here.
        Engine::Prefs::Install(nullptr);
    }
    // Kept apart from the constructor so that a test can switch sound or music off before the
    // players wake.
    void Start() {
        players = Engine::TemplateLibrary::Load("Players")->Instantiate(headless.world());
        headless.Frame();
    }
    Engine::AudioSource& Channel(const char* path) { return *players->Find(path)->GetComponent<Engine::AudioSource>(); }
    static std::string ClipOf(const Engine::AudioSource& channel) {
        return channel.Clip() ? channel.Clip()->Name() : std::string();
    }

    Testing::TempFolder templates;
    Engine::KeyValueStore store;
    // Declared after templates because it is built from that folder's path.
    Testing::HeadlessWorld headless{templates.Path()};
    Engine::SceneObject* players = nullptr;
};

TEST_F(SoundManagerTest, EffectsPlayOnTheirChannelsAndOnlyLoopsAreStopped) {
    Start();
    Engine::AudioSource& main = Channel("Sound/Main");
    Engine::AudioSource& second = Channel("Sound/Second");

    Signals::Get<PlaySoundLoop>().Dispatch(SOUND_TYPE::CRAWL);
    Signals::Get<PlaySoundAdditional>().Dispatch(SOUND_TYPE::BUTTON_CLICK);
    EXPECT_EQ(ClipOf(main), SoundBank::ClipName(SOUND_TYPE::CRAWL));
    EXPECT_TRUE(main.Loop());
    EXPECT_EQ(ClipOf(second), SoundBank::ClipName(SOUND_TYPE::BUTTON_CLICK));
    EXPECT_TRUE(main.IsPlaying());
    EXPECT_TRUE(second.IsPlaying());

    Signals::Get<StopSound>().Dispatch();
    EXPECT_FALSE(main.IsPlaying());
    EXPECT_FALSE(main.Loop());
    EXPECT_TRUE(second.IsPlaying());

    Signals::Get<PlaySound>().Dispatch(SOUND_TYPE::SINK_POP);
    // These levels must not outlast the stop below: it leaves the one-shot playing, but the volume
    // is expected back at 1 and the pitch at its default.
    Signals::Get<ChangeVolume>().Dispatch(0.4f);
    Signals::Get<ChangeSoundSpeed>().Dispatch(2.0f);
    Signals::Get<StopSound>().Dispatch();  // a one-shot plays to its end
    EXPECT_TRUE(main.IsPlaying());
    EXPECT_FLOAT_EQ(main.Volume(), 1.0f);
    EXPECT_FLOAT_EQ(main.Pitch(), SoundManager::DEFAULT_PITCH);
}

TEST_F(SoundManagerTest, VolumeAndSpeedOutsideTheirRangeAreIgnored) {
    Start();
    Engine::AudioSource& main = Channel("Sound/Main");
    struct LevelCase {
        float volume, pitch;
        float volumeAfter, pitchAfter;
    };
    // Each row starts from the levels the row before left. The second row's 1.5 and -3.5 leave 0
    // and -3 standing, and the last row's -0.1 and 3.1 leave 0.5 and 3. Volume 0 and pitches of -3
    // and 3 are inside the range.
    const LevelCase cases[] = {{0.0f, -3.0f, 0.0f, -3.0f}, {1.5f, -3.5f, 0.0f, -3.0f}, {0.5f, 3.0f, 0.5f, 3.0f},
                               {-0.1f, 3.1f, 0.5f, 3.0f}};
    for (const LevelCase& c : cases) {
        Signals::Get<ChangeVolume>().Dispatch(c.volume);
        Signals::Get<ChangeSoundSpeed>().Dispatch(c.pitch);
        EXPECT_FLOAT_EQ(main.Volume(), c.volumeAfter) << c.volume;
        EXPECT_FLOAT_EQ(main.Pitch(), c.pitchAfter) << c.pitch;
    }
    Signals::Get<ResetVolume>().Dispatch();
    Signals::Get<ResetSoundSpeed>().Dispatch();
    EXPECT_FLOAT_EQ(main.Volume(), 1.0f);
    EXPECT_FLOAT_EQ(main.Pitch(), 1.0f);
}

TEST_F(SoundManagerTest, SwitchedOffSoundPlaysNothing) {
    UserProfile::DisableSound();
    Start();
    Signals::Get<PlaySound>().Dispatch(SOUND_TYPE::BUTTON_CLICK);
    Signals::Get<PlaySoundAdditional>().Dispatch(SOUND_TYPE::BUTTON_CLICK);
    EXPECT_FALSE(Channel("Sound/Main").IsPlaying());
    EXPECT_FALSE(Channel("Sound/Second").IsPlaying());
}

TEST_F(SoundManagerTest, MusicLoopsTheChosenTrackAndStopsOnRequest) {
    Start();
    Engine::AudioSource& music = Channel("Music");
    // No signal was sent: starting is enough to play the home track.
    EXPECT_TRUE(music.IsPlaying());
    EXPECT_TRUE(music.Loop());
    EXPECT_EQ(ClipOf(music), SoundBank::ClipName(BACKGROUND_TYPE::BG_HOME));

    Signals::Get<PlayBackgroundMusic>().Dispatch(BACKGROUND_TYPE::BG_HAPPY);
    EXPECT_EQ(ClipOf(music), SoundBank::ClipName(BACKGROUND_TYPE::BG_HAPPY));
    // A value that names no track falls back to the home music instead of keeping the current one.
    Signals::Get<PlayBackgroundMusic>().Dispatch(static_cast<BACKGROUND_TYPE>(7));
    EXPECT_EQ(ClipOf(music), SoundBank::ClipName(BACKGROUND_TYPE::BG_HOME));

    Signals::Get<StopBackgroundMusic>().Dispatch();
    EXPECT_FALSE(music.IsPlaying());
}

TEST_F(SoundManagerTest, SwitchedOffMusicOnlyChangesTheTrack) {
    UserProfile::DisableMusic();
    Start();
    Engine::AudioSource& music = Channel("Music");
    EXPECT_FALSE(music.IsPlaying());

    // The request still sets the source's clip even though nothing plays.
    Signals::Get<PlayBackgroundMusic>().Dispatch(BACKGROUND_TYPE::BG_HAPPY);
    EXPECT_EQ(ClipOf(music), SoundBank::ClipName(BACKGROUND_TYPE::BG_HAPPY));
    EXPECT_FALSE(music.IsPlaying());

    UserProfile::EnableMusic();  // asks for the home music
    EXPECT_EQ(ClipOf(music), SoundBank::ClipName(BACKGROUND_TYPE::BG_HOME));
    EXPECT_TRUE(music.IsPlaying());
}

TEST_F(SoundManagerTest, ThePlayersLeaveNoListenerBehind) {
    // Taken before Start and used as the baseline, so listeners held elsewhere do not matter.
    // Being a sum, it shows that something was left but not on which signal.
    const int32_t before = Signals::Get<PlaySound>().ListenerCount() + Signals::Get<StopSound>().ListenerCount() +
                           Signals::Get<PlayBackgroundMusic>().ListenerCount() +
                           Signals::Get<StopBackgroundMusic>().ListenerCount();
    Start();
    headless.world().Destroy(players);
    headless.world().CollectGarbage();
    // Keeps the fixture's destructor from destroying the same object again.
    players = nullptr;
    EXPECT_EQ(Signals::Get<PlaySound>().ListenerCount() + Signals::Get<StopSound>().ListenerCount() +
                  Signals::Get<PlayBackgroundMusic>().ListenerCount() +
                  Signals::Get<StopBackgroundMusic>().ListenerCount(),
              before);
}

}  // namespace
}  // namespace Vorlund::Brackwater
