/*
 * Checks an audio source's playback position, looping, clamped settings and use of voices, with
 * game time moved on by headless.Run instead of real sound output. SetUp installs the test's own
 * null backend and gives the source a one-second clip; the tests then change settings, call Play
 * or Stop, and read IsPlaying and Time. The installed backend and the clip registry are static
 * state, so TearDown resets both for the next test.
 */
#include "engine/audio/AudioSource.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClipRegistry.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/content/TemplateLibrary.h"
#include "engine/core/World.h"
#include "tests/support/HeadlessWorld.h"
#include "tests/support/LogCapture.h"

using namespace Vorlund::Engine;
using Vorlund::Testing::HeadlessWorld;
using Vorlund::Testing::LogCapture;

namespace {

// A source with a one-second clip on a null backend of the test's own, which outlives the world.
class AudioSourceTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Installed before the source exists, so that the source's voice belongs to this backend
        // and VoiceCount can see it.
        AudioBackend::Install(&backend);
        source = world.CreateObject("Speaker")->AddComponent<AudioSource>();
        source->SetClip(second);
    }
    void TearDown() override {
        // TearDown runs before the members are destroyed, so the installed pointer is withdrawn
        // while the backend it points to still exists.
        AudioBackend::Install(nullptr);
        AudioClipRegistry::Clear();
    }

    // Members are destroyed in reverse order of declaration. Declared ahead of headless, the
    // backend is still there when the world and its sources go.
    NullAudioBackend backend;
    // The template fixtures lie in a folder next to this source file.
    HeadlessWorld headless{std::filesystem::path(__FILE__).parent_path() / "fixtures"};
    World& world = headless.world();
    AudioClipPtr second = std::make_shared<AudioClip>("tick", 1.0f);
    AudioSource* source = nullptr;
};

TEST_F(AudioSourceTest, AOneShotStopsWhenItsLengthHasPassedAtItsPitch) {
    struct Case {
        const char* what;
        float pitch;
        double stillPlayingAt, stoppedAt;
    } cases[] = {
        {"normal speed", 1, 0.9, 1.1},
        {"twice as fast", 2, 0.45, 0.55},
        {"backwards runs as fast", -2, 0.45, 0.55},
        {"half speed", 0.5f, 1.9, 2.1},
    };
    // The playing time is 1 s / |pitch|, so pitch 2 ends at 0.5 s and is checked at 0.45 and 0.55.
    // All cases share one source; each leaves it stopped at 0, ready for the next Play.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        source->SetPitch(c.pitch);
        source->Play();
        headless.Run(c.stillPlayingAt);
        EXPECT_TRUE(source->IsPlaying());
        // A negative pitch also counts upwards: at -2 the position after 0.45 s is 0.9, the same
        // as at 2.
        EXPECT_NEAR(source->Time(), c.stillPlayingAt * std::abs(c.pitch), 0.02);
        headless.Run(c.stoppedAt - c.stillPlayingAt);
        EXPECT_FALSE(source->IsPlaying());
        // Running out rewinds the source, just as Stop does.
        EXPECT_FLOAT_EQ(source->Time(), 0);
    }
}

TEST_F(AudioSourceTest, ALoopingClipKeepsPlayingAndWrapsAround) {
    source->SetLoop(true);
    source->Play();
    headless.Run(3.25);
    EXPECT_TRUE(source->IsPlaying());
    // 3.25 s of a 1 s clip is three full passes and 0.25 s of the fourth.
    EXPECT_NEAR(source->Time(), 0.25, 0.02);

    source->SetLoop(false);  // the current pass ends the loop
    // 0.75 s of the current pass is left, so 0.8 s is enough to reach its end.
    headless.Run(0.8);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, PitchZeroHoldsThePosition) {
    source->Play();
    headless.Run(0.3);
    source->SetPitch(0);
    headless.Run(5);
    // A source held at pitch 0 still counts as playing, however long it stands still.
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_NEAR(source->Time(), 0.3, 0.02);
}

TEST_F(AudioSourceTest, PlayStartsOverAndStopRewinds) {
    source->Play();
    headless.Run(0.6);
    source->Play();
    // Play on a source that is already playing goes back to the start at once, before any time
    // passes.
    EXPECT_FLOAT_EQ(source->Time(), 0);
    headless.Run(0.6);
    EXPECT_TRUE(source->IsPlaying()) << "restarted, so 0.6 s into the clip and not past its end";

    source->Stop();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_FLOAT_EQ(source->Time(), 0);
    // Time goes by without moving a stopped source.
    headless.Run(0.5);
    EXPECT_FLOAT_EQ(source->Time(), 0);
}

TEST_F(AudioSourceTest, ChangingTheClipStopsTheOldOne) {
    source->Play();
    headless.Run(0.2);
    source->SetClip(std::make_shared<AudioClip>("tock", 3.0f));
    EXPECT_FALSE(source->IsPlaying());
    source->Play();
    // 2 s is past the old clip's 1 s but within the new one's 3 s, so this also shows that the new
    // length counts.
    headless.Run(2);
    EXPECT_TRUE(source->IsPlaying());

    source->SetClip(nullptr);
    source->Play();
    EXPECT_FALSE(source->IsPlaying()) << "nothing to play";
}

TEST_F(AudioSourceTest, VolumeAndPitchAreClampedToTheirRanges) {
    struct Case {
        float set, volume, pitch;
    } cases[] = {{-0.5f, 0, -0.5f}, {0, 0, 0}, {0.3f, 0.3f, 0.3f}, {1.5f, 1, 1.5f}, {-4, 0, -3}, {7, 1, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.set);
        source->SetVolume(c.set);
        source->SetPitch(c.set);
        EXPECT_FLOAT_EQ(source->Volume(), c.volume);
        EXPECT_FLOAT_EQ(source->Pitch(), c.pitch);
    }
}

TEST_F(AudioSourceTest, HidingTheObjectStopsTheSoundAndAHiddenSourceDoesNotStart) {
    source->SetLoop(true);
    source->Play();
    headless.Run(0.2);
    // Takes effect at once: the next line checks it without running the world in between.
    source->gameObject()->SetActive(false);
    EXPECT_FALSE(source->IsPlaying());
    source->Play();
    EXPECT_FALSE(source->IsPlaying());

    source->gameObject()->SetActive(true);
    source->Play();
    headless.Run(0.2);
    EXPECT_TRUE(source->IsPlaying());
}

TEST_F(AudioSourceTest, EachSourceHoldsOneVoiceUntilItIsDestroyed) {
    source->Play();
    EXPECT_EQ(backend.VoiceCount(), 1u);
    // The voice count is read after both steps: the object is destroyed, then the world clears
    // away what was destroyed.
    world.Destroy(source->gameObject());
    world.CollectGarbage();
    EXPECT_EQ(backend.VoiceCount(), 0u);
}

TEST_F(AudioSourceTest, TemplatesNameRegisteredClipsAndAnUnknownOneStaysSilent) {
    // Registered before the template is loaded, so that the clip name in it can be found.
    AudioClipRegistry::Register(std::make_shared<AudioClip>("clock", 2.0f));
    LogCapture log;
    Template* t = TemplateLibrary::Load("Speaker");
    ASSERT_NE(t, nullptr);
    SceneObject* root = t->Instantiate(world);

    auto* speaker = root->GetComponent<AudioSource>();
    ASSERT_NE(speaker->Clip(), nullptr);
    EXPECT_EQ(speaker->Clip()->Name(), "clock");
    EXPECT_TRUE(speaker->Loop());
    EXPECT_FLOAT_EQ(speaker->Volume(), 0.4f);
    EXPECT_FLOAT_EQ(speaker->Pitch(), 1.5f);
    speaker->Play();
    // At pitch 1.5, 3 s of game time plays 4.5 s of sound: two passes of 2 s and 0.5 s of the
    // third.
    headless.Run(3);
    EXPECT_TRUE(speaker->IsPlaying());
    EXPECT_NEAR(speaker->Time(), 0.5, 0.02) << "4.5 s of a 2 s loop";

    // An unknown clip name leaves the child without a clip and logs a warning with the name and
    // the field. Play then does nothing, as after SetClip(nullptr).
    auto* muted = root->Find("Muted")->GetComponent<AudioSource>();
    EXPECT_EQ(muted->Clip(), nullptr);
    EXPECT_FLOAT_EQ(muted->Volume(), 1);
    EXPECT_TRUE(log.Contains(LogType::Warning, {"no-such-clip", "clip"})) << log.Dump();
    muted->Play();
    EXPECT_FALSE(muted->IsPlaying());
}

TEST(AudioClipTest, SamplesGiveTheLengthAndTheirFormat) {
    // The length is samples / sample rate: 22050 / 44100 = 0.5 s here, and 8000 / 16000 = 0.5 s
    // for the float clip below.
    AudioClip pcm("beep", std::vector<std::int16_t>(22050, 100), 44100);
    EXPECT_FLOAT_EQ(pcm.Length(), 0.5f);
    EXPECT_EQ(pcm.Format(), SampleFormat::PCM16);
    EXPECT_EQ(pcm.Pcm16Samples().size(), 22050u);
    EXPECT_TRUE(pcm.FloatSamples().empty());

    AudioClip wave("hum", std::vector<float>(8000, 0.5f), 16000);
    EXPECT_FLOAT_EQ(wave.Length(), 0.5f);
    EXPECT_EQ(wave.Format(), SampleFormat::FLOAT32);

    // A clip made from a length alone carries no samples, hence no format and a sample rate of 0.
    // The clips in the tests above are of this kind.
    AudioClip silent("pause", 2.0f);
    EXPECT_EQ(silent.Format(), SampleFormat::NONE);
    EXPECT_EQ(silent.SampleRate(), 0);

    // Samples need a rate above 0, as the length is found by dividing by it, and a length given
    // directly must not be negative.
    EXPECT_THROW(AudioClip("bad", std::vector<float>(10), 0), std::invalid_argument);
    EXPECT_THROW(AudioClip("bad", -1.0f), std::invalid_argument);
}

}  // namespace
