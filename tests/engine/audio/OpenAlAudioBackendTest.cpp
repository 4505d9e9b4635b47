/*
 * Plays generated sine tones through the OpenAL backend and measures what comes out, with no sound
 * card involved. The fixture opens a loopback device, creates one voice and gives it a one-second
 * clip; the tests then change that voice and call Listen, which renders the next stretch of output
 * and returns its RMS. Playback moves on by what is rendered, so the lengths passed to Listen add
 * up and their order matters. The last two tests cover the choice between this backend and the
 * null one.
 */
#include "engine/audio/OpenAlAudioBackend.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioBackend.h"
#include "tests/support/HeadlessWorld.h"
#include "tests/support/LogCapture.h"

using namespace Vorlund::Engine;
using Vorlund::Testing::HeadlessWorld;
using Vorlund::Testing::LogCapture;

namespace {

constexpr int DEVICE_RATE = 44100;
constexpr int CLIP_RATE = 22050;  // not the device's, so the resampler is on the path

// The sample count is the length times the clip rate, cut to a whole number: 0.1 s gives about
// 2205 samples. At amplitude 0.5 the peaks reach about 16383 of 32767.
AudioClipPtr Tone(const char* name, float seconds, float amplitude = 0.5f) {
    std::vector<std::int16_t> samples(static_cast<std::size_t>(seconds * CLIP_RATE));
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<std::int16_t>(amplitude * 32767 * std::sin(2 * std::numbers::pi * 440 * i / CLIP_RATE));
    return std::make_shared<AudioClip>(name, std::move(samples), CLIP_RATE);
}

double Rms(const std::vector<float>& block) {
    double sum = 0;
    for (float s : block) sum += double(s) * s;
    return block.empty() ? 0 : std::sqrt(sum / block.size());
}

// A loopback device: what a sound card would play is rendered into memory on request.
class OpenAlAudioBackendTest : public ::testing::Test {
protected:
    // A fatal assertion here makes gtest skip the test body, so the tests may use the backend and
    // the voice without checking them again.
    void SetUp() override {
        backend = OpenAlAudioBackend::OpenLoopback(DEVICE_RATE);
        ASSERT_NE(backend, nullptr) << "OpenAL Soft without loopback devices";
        voice = backend->CreateVoice();
        ASSERT_NE(voice, 0u);
        backend->SetClip(voice, second);
    }

    // RMS of the next `seconds` of output.
    double Listen(double seconds) {
        // One float per sample: 0.25 s asks for 11025 values, and rendering them moves a playing
        // voice at normal pitch on by the same 0.25 s.
        std::vector<float> block(static_cast<std::size_t>(seconds * DEVICE_RATE));
        backend->Render(block);
        return Rms(block);
    }

    std::unique_ptr<OpenAlAudioBackend> backend;
    // A member initialiser runs before SetUp, so the clip already exists when SetUp hands it to
    // the voice.
    AudioClipPtr second = Tone("tone", 1.0f);
    VoiceId voice = 0;
};

// A sine of amplitude 0.5 has an RMS of about 0.35; anything under this is silence.
constexpr double SILENCE = 1e-4;

TEST_F(OpenAlAudioBackendTest, PlayingSoundsUntilStopAndStopSilences) {
    EXPECT_LT(Listen(0.05), SILENCE) << "nothing plays before Play";
    backend->Play(voice);
    EXPECT_TRUE(backend->IsPlaying(voice));
    EXPECT_NEAR(Listen(0.25), 0.35, 0.05);
    EXPECT_NEAR(backend->Position(voice), 0.25, 0.02);

    backend->Stop(voice);
    EXPECT_FALSE(backend->IsPlaying(voice));
    EXPECT_FLOAT_EQ(backend->Position(voice), 0);
    Listen(0.02);  // the mixer may fade the cut over a few samples
    EXPECT_LT(Listen(0.1), SILENCE);
}

TEST_F(OpenAlAudioBackendTest, AOneShotEndsByItselfAndPlayStartsOver) {
    backend->Play(voice);
    Listen(0.6);
    backend->Play(voice);
    EXPECT_NEAR(backend->Position(voice), 0, 0.01);
    Listen(0.6);
    EXPECT_TRUE(backend->IsPlaying(voice)) << "restarted, so 0.6 s into a 1 s clip";
    // 0.6 s plus 0.5 s makes 1.1 s since the restart, just past the end of the 1 s clip.
    Listen(0.5);
    EXPECT_FALSE(backend->IsPlaying(voice));
    EXPECT_LT(Listen(0.1), SILENCE);
}

TEST_F(OpenAlAudioBackendTest, VolumeScalesTheOutput) {
    backend->Play(voice);
    Listen(0.05);
    const double full = Listen(0.1);
    // Each level is compared with the measured full output, so the ratio must equal the volume
    // itself: gain is linear, and 0.25 leaves a quarter of the RMS.
    for (float volume : {0.5f, 0.25f, 0.0f}) {
        SCOPED_TRACE(volume);
        backend->SetVolume(voice, volume);
        Listen(0.02);  // gain changes are ramped in
        EXPECT_NEAR(Listen(0.1) / full, volume, 0.02);
    }
}

TEST_F(OpenAlAudioBackendTest, ALoopingClipKeepsSoundingAndStopsWhenTheLoopIsLifted) {
    backend->SetClip(voice, Tone("blip", 0.1f));
    backend->SetLoop(voice, true);
    backend->Play(voice);
    // Four and a half passes of the 0.1 s clip. The next 0.1 s therefore runs across a loop seam,
    // where a gap would lower the RMS.
    Listen(0.45);
    EXPECT_TRUE(backend->IsPlaying(voice));
    EXPECT_GT(Listen(0.1), 0.3) << "the fifth and sixth passes";

    backend->SetLoop(voice, false);
    // Playback stands at 0.55 s, halfway through the sixth pass. Lifting the loop lets that pass
    // finish, which takes about 0.05 s, so 0.15 s is enough to reach the end.
    Listen(0.15);
    EXPECT_FALSE(backend->IsPlaying(voice));
    EXPECT_LT(Listen(0.1), SILENCE);
}

TEST_F(OpenAlAudioBackendTest, PitchSetsThePlaybackSpeed) {
    struct Case {
        const char* what;
        float pitch;
        double positionAfterQuarterSecond;
    } cases[] = {{"normal", 1, 0.25}, {"twice as fast", 2, 0.5}, {"backwards as fast", -2, 0.5}, {"half", 0.5f, 0.125},
                 {"held still", 0, 0}};
    // The same voice serves every case. Play starts from the beginning again, so positions do not
    // add up from case to case; a negative pitch counts by its size, and -2 ends at 0.5 s like 2.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        backend->SetPitch(voice, c.pitch);
        backend->Play(voice);
        Listen(0.25);
        EXPECT_NEAR(backend->Position(voice), c.positionAfterQuarterSecond, 0.02);
    }
}

TEST_F(OpenAlAudioBackendTest, EachClipIsUploadedOnceAndItsBufferGoesWithIt) {
    VoiceId other = backend->CreateVoice();
    backend->SetClip(other, second);
    EXPECT_EQ(backend->BufferCount(), 1u) << "two voices share the clip's buffer";

    std::vector<float> ramp(CLIP_RATE / 4);
    for (std::size_t i = 0; i < ramp.size(); ++i) ramp[i] = 0.5f * std::sin(0.1f * i);
    auto floats = std::make_shared<AudioClip>("floats", std::move(ramp), CLIP_RATE);
    backend->SetClip(other, floats);
    EXPECT_EQ(backend->BufferCount(), 2u);
    backend->Play(other);
    EXPECT_GT(Listen(0.1), 0.2) << "float samples play as well as 16-bit ones";

    // Both the voice and the local pointer must let go of the clip before it can die. If its
    // buffer stayed, the third tone would bring the count to 3.
    backend->SetClip(other, nullptr);
    floats.reset();
    backend->SetClip(other, Tone("third", 0.1f));
    EXPECT_EQ(backend->BufferCount(), 2u) << "the released clip's buffer was deleted";
    backend->DestroyVoice(other);
}

TEST_F(OpenAlAudioBackendTest, AnAudioSourcePlaysThroughIt) {
    // Install gets a raw pointer while the fixture keeps ownership. The inner block destroys the
    // world and its source first, and the backend is uninstalled before the fixture frees it.
    AudioBackend::Install(backend.get());
    {
        HeadlessWorld headless;
        auto* source = headless.world().CreateObject("Speaker")->AddComponent<AudioSource>();
        source->SetClip(second);
        source->SetVolume(0.5f);
        source->Play();
        EXPECT_TRUE(source->IsPlaying());
        // Half of the 0.35 RMS of the full tone.
        EXPECT_NEAR(Listen(0.2), 0.175, 0.03);
        source->gameObject()->SetActive(false);
        Listen(0.02);
        EXPECT_LT(Listen(0.1), SILENCE) << "hiding the object stops it";
    }
    AudioBackend::Install(nullptr);
}

TEST(OpenAlAudioBackendChoiceTest, WithoutADeviceTheNullBackendPlaysAndTheLogSaysSoOnce) {
    LogCapture log;
    std::unique_ptr<AudioBackend> chosen = OpenAlAudioBackend::Choose([] { return nullptr; });
    ASSERT_NE(dynamic_cast<NullAudioBackend*>(chosen.get()), nullptr);
    ASSERT_EQ(log.Lines().size(), 1u) << log.Dump();
    EXPECT_TRUE(log.Contains(LogType::Warning, {"no sound device"})) << log.Dump();

    VoiceId voice = chosen->CreateVoice();
    chosen->SetClip(voice, std::make_shared<AudioClip>("tick", 1.0f));
    chosen->Play(voice);
    // The null backend renders nothing, so its time is moved by hand: 0.5 s into a clip of 1 s,
    // which must still be playing.
    chosen->Advance(voice, 0.5f);
    EXPECT_TRUE(chosen->IsPlaying(voice)) << "game time still passes for sounds";
}

TEST(OpenAlAudioBackendChoiceTest, AnOpenedDeviceIsUsedWithoutComment) {
    LogCapture log;
    std::unique_ptr<AudioBackend> chosen = OpenAlAudioBackend::Choose([] { return OpenAlAudioBackend::OpenLoopback(DEVICE_RATE); });
    EXPECT_NE(dynamic_cast<OpenAlAudioBackend*>(chosen.get()), nullptr);
    EXPECT_TRUE(log.Lines().empty()) << log.Dump();
}

}  // namespace
