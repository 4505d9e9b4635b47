/*
 * Tests the synthesiser from its single parts up to a whole voice: oscillator, envelope, filter
 * and noise first, then the buffer that collects sounds and turns them into a clip, and last a
 * voice that mixes a gliding note into a buffer. Sounds are judged by measurement, not by stored
 * waveforms: Periods counts cycles, Rms gives loudness and Mean gives the offset from zero. Small
 * rates such as 100 samples per second are used where exact sample positions matter, and RATE
 * where the signal has to be a real tone.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/audio/SynthBuffer.h"
#include "engine/audio/SynthEnvelope.h"
#include "engine/audio/SynthFilter.h"
#include "engine/audio/SynthNoise.h"
#include "engine/audio/SynthOscillator.h"
#include "engine/audio/SynthVoice.h"

using namespace Vorlund::Engine;

namespace {

constexpr int RATE = 22050;

// Upward zero crossings: the number of periods of a tone.
int Periods(std::span<const float> samples) {
    // A period counts when a sample below zero is followed by one at or above it. A tone that
    // starts at zero has no such step for its first period, so callers allow a difference of one.
    int count = 0;
    for (std::size_t i = 1; i < samples.size(); ++i) count += samples[i - 1] < 0 && samples[i] >= 0;
    return count;
}

double Rms(std::span<const float> samples) {
    double sum = 0;
    for (float s : samples) sum += double(s) * s;
    return samples.empty() ? 0 : std::sqrt(sum / samples.size());
}

TEST(SynthOscillatorTest, EveryWaveHasItsFrequencyAndStaysInRange) {
    for (SynthWave wave : {SynthWave::SINE, SynthWave::TRIANGLE, SynthWave::SAW, SynthWave::SQUARE, SynthWave::PULSE}) {
        SCOPED_TRACE(static_cast<int>(wave));
        SynthOscillator oscillator(wave, RATE, 0.25f, 0.6f);
        std::vector<float> second(RATE);
        // 441 Hz at 22050 samples per second is exactly 50 samples per period, so one second holds
        // 441 whole periods.
        for (float& s : second) s = oscillator.Next(441);
        EXPECT_NEAR(Periods(second), 441, 1);
        EXPECT_LE(*std::max_element(second.begin(), second.end()), 1.0f);
        EXPECT_GE(*std::min_element(second.begin(), second.end()), -1.0f);
    }
}

TEST(SynthOscillatorTest, TheSineTableFollowsTheSine) {
    // The argument is in turns, not radians, and whole turns drop out: 3.3 must give the same
    // value as 0.3.
    for (float turns : {0.0f, 0.1f, 0.25f, 0.5f, 0.8f, 0.999f, 3.3f}) {
        SCOPED_TRACE(turns);
        EXPECT_NEAR(SynthOscillator::Sine(turns), std::sin(2 * 3.14159265 * turns), 1e-4);
    }
}

TEST(SynthEnvelopeTest, RisesFallsToTheSustainAndFadesAfterRelease) {
    const SynthEnvelope e{.attack = 0.1f, .decay = 0.2f, .sustain = 0.5f, .release = 0.4f};
    // Decay and release are curved, following the square of the time left. At t 0.2 half the decay
    // remains, so the level is 0.5 + 0.5 * 0.25 = 0.625; at 1.2 half the release remains, giving
    // 0.5 * 0.25 = 0.125. The last two cases let go during the attack: the release then starts
    // from the level reached, 0.5, not from the peak.
    struct Case {
        float t, held, level;
    } cases[] = {{0, 1, 0},    {0.05f, 1, 0.5f}, {0.1f, 1, 1},   {0.2f, 1, 0.625f}, {0.3f, 1, 0.5f},
                 {0.9f, 1, 0.5f}, {1.2f, 1, 0.125f}, {1.4f, 1, 0}, {0.05f, 0.05f, 0.5f}, {0.25f, 0.05f, 0.125f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "t " << c.t << " held " << c.held);
        EXPECT_NEAR(e.At(c.t, c.held), c.level, 1e-5);
    }
    EXPECT_FLOAT_EQ(e.Length(1), 1.4f);

    const SynthEnvelope hit = SynthEnvelope::Percussive(0.01f, 0.2f);
    EXPECT_FLOAT_EQ(hit.Length(5), 0.21f) << "a hit is over when its decay is, however long it is held";
    EXPECT_NEAR(hit.At(0.21f), 0, 1e-6);
}

TEST(SynthFilterTest, EachModeKeepsItsBandAndCutsTheRest) {
    struct Case {
        SynthFilterMode mode;
        float tone;
        bool passes;
    } cases[] = {
        {SynthFilterMode::LOWPASS, 100, true},   {SynthFilterMode::LOWPASS, 8000, false},
        {SynthFilterMode::HIGHPASS, 100, false}, {SynthFilterMode::HIGHPASS, 8000, true},
        {SynthFilterMode::BANDPASS, 1000, true}, {SynthFilterMode::BANDPASS, 100, false},
        {SynthFilterMode::BANDPASS, 8000, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.mode) << " at " << c.tone << " Hz");
        SynthFilter filter(c.mode, RATE, 1000);
        SynthOscillator tone(SynthWave::SINE, RATE);
        std::vector<float> out(RATE / 2);
        for (float& s : out) s = filter.Process(tone.Next(c.tone));
        // The first quarter second is left out so that the filter's settling does not count. A
        // sine of amplitude 1 has an RMS of sqrt(0.5), so dividing by that gives the gain.
        const double gain = Rms(std::span(out).subspan(RATE / 4)) / std::sqrt(0.5);
        if (c.passes) EXPECT_GT(gain, 0.6);
        else EXPECT_LT(gain, 0.15);
    }
}

TEST(SynthNoiseTest, ASeedGivesItsOwnSequenceWithinTheRange) {
    // Equal seeds must agree at every step, while a different seed needs to differ just once. Seed
    // 0 is drawn from as well, because some generators stay stuck at zero with it.
    SynthNoise a(7), b(7), c(8), zero(0);
    double sum = 0;
    bool differs = false;
    for (int i = 0; i < 10000; ++i) {
        const float x = a.Next();
        ASSERT_EQ(x, b.Next());
        differs = differs || x != c.Next();
        ASSERT_GE(x, -1.0f);
        ASSERT_LT(x, 1.0f);
        sum += x;
        // The upper bound is excluded: Range(1, 7) gives 1 to 6.
        const int die = zero.Range(1, 7);
        ASSERT_GE(die, 1);
        ASSERT_LT(die, 7);
    }
    EXPECT_TRUE(differs);
    EXPECT_NEAR(sum / 10000, 0, 0.03);
}

TEST(SynthBufferTest, SoundsLandAtTheirTimeAndPastTheEndAreDroppedOrWrapped) {
    SynthBuffer buffer(1.0f, 100);
    ASSERT_EQ(buffer.Size(), 100u);
    auto one = [](float) { return 1.0f; };
    buffer.Mix(0.2f, 0.1f, one);
    buffer.Mix(0.95f, 0.1f, one);        // the last 5 samples; the rest is dropped
    buffer.Mix(0.97f, 0.1f, one, true);  // 3 at the end, 7 from the start
    auto samples = buffer.Samples();
    // The wrapped sound alone fills samples 0 to 6. Samples 95 and 96 hold only the dropped sound,
    // and 97 to 99 hold both, which shows that Mix adds to what is there instead of replacing it.
    EXPECT_EQ(std::count(samples.begin(), samples.begin() + 7, 1.0f), 7);
    EXPECT_EQ(samples[7], 0);
    EXPECT_EQ(samples[19], 0);
    EXPECT_EQ(std::count(samples.begin() + 20, samples.begin() + 30, 1.0f), 10);
    EXPECT_EQ(samples[30], 0);
    EXPECT_EQ(std::count(samples.begin() + 95, samples.begin() + 97, 1.0f), 2);
    EXPECT_EQ(std::count(samples.begin() + 97, samples.end(), 2.0f), 3);

    std::vector<float> times;
    // 0.03 s at 100 samples per second is three calls, and the first gets time 0 although the
    // sound begins at 0.5 s in the buffer.
    buffer.Mix(0.5f, 0.03f, [&](float t) { times.push_back(t); return 0.0f; });
    EXPECT_EQ(times, (std::vector<float>{0, 0.01f, 0.02f})) << "time counts from the sound's own start";
}

TEST(SynthBufferTest, LevelledAndRoundedTo16Bits) {
    SynthBuffer buffer(0.04f, 100);
    std::copy_n(std::vector<float>{0.25f, -0.5f, 0.1f, 0}.begin(), 4, buffer.Samples().begin());
    // The largest magnitude, 0.5, is brought to 0.8, so everything is multiplied by 1.6: 0.25
    // becomes 0.4, and the signs are kept.
    buffer.Normalize(0.8f);
    EXPECT_FLOAT_EQ(buffer.Samples()[1], -0.8f);
    EXPECT_FLOAT_EQ(buffer.Samples()[0], 0.4f);

    buffer.Samples()[2] = 1.7f;  // past full scale is clipped, not wrapped around
    AudioClipPtr clip = buffer.ToClip("levels");
    ASSERT_EQ(clip->Format(), SampleFormat::PCM16);
    EXPECT_EQ(clip->SampleRate(), 100);
    // 0.4 * 32767 is 13106.8 and rounds to 13107; -0.8 * 32767 is -26213.6 and rounds to -26214.
    EXPECT_EQ((std::vector<std::int16_t>(clip->Pcm16Samples().begin(), clip->Pcm16Samples().end())),
              (std::vector<std::int16_t>{13107, -26214, 32767, 0}));

    // Halves round away from zero; a hair below a half rounds down.
    const std::vector<float> halves{0.5f / 32767, -0.5f / 32767, 1.5f / 32767, -2.5f / 32767,
                                    std::nextafter(0.5f, 0.0f) / 32767};
    SynthBuffer rounding(0.05f, 100);
    std::copy(halves.begin(), halves.end(), rounding.Samples().begin());
    std::vector<std::int16_t> expected;
    for (float h : halves) expected.push_back(static_cast<std::int16_t>(std::lround(h * 32767.0f)));
    AudioClipPtr rounded = rounding.ToClip("halves");
    EXPECT_EQ((std::vector<std::int16_t>(rounded->Pcm16Samples().begin(), rounded->Pcm16Samples().end())), expected);

    SynthBuffer silence(0.1f, 100);
    // The peak is zero, so there is nothing to scale by. Dividing by it would leave NaN in the
    // samples, and the count of zeros would fail.
    silence.Normalize(0.8f);
    EXPECT_EQ(std::count(silence.Samples().begin(), silence.Samples().end(), 0.0f), 10);
}

double Mean(std::span<const float> samples) {
    double sum = 0;
    for (float s : samples) sum += s;
    return samples.empty() ? 0 : sum / samples.size();
}

// A pulse of duty 0.25 sits at half its height below zero on average. A loop is settled from
// its first sample on.
TEST(SynthBufferTest, HighPassTakesOutTheOffset) {
    for (bool loop : {false, true}) {
        SCOPED_TRACE(loop ? "loop" : "clip");
        SynthBuffer buffer(1.0f, RATE);
        SynthOscillator pulse(SynthWave::PULSE, RATE, 0.25f);
        for (float& s : buffer.Samples()) s = 0.5f * pulse.Next(441);
        // The pulse is high for a quarter of the time and low for the rest: 0.5 * (0.25 - 0.75) =
        // -0.25 on average.
        ASSERT_LT(Mean(buffer.Samples()), -0.2);

        buffer.HighPass(20, loop);
        EXPECT_NEAR(Mean(buffer.Samples()), 0, 5e-3);
        EXPECT_NEAR(Mean(buffer.Samples().last(RATE / 2)), 0, 1e-3);
        // Checked for the loop alone: a clip may still be settling in its first tenth of a second,
        // but in a loop that would be heard on each pass.
        if (loop) EXPECT_NEAR(Mean(buffer.Samples().first(RATE / 10)), 0, 1e-2);
        // Taking the mean out of the power leaves 0.25 - 0.0625 = 0.1875, whose root is 0.5 *
        // sqrt(0.75), about 0.433.
        EXPECT_NEAR(Rms(buffer.Samples().last(RATE / 2)), 0.5 * std::sqrt(0.75), 0.01) << "the tone stays";
    }
}

TEST(SynthVoiceTest, APitchGlideMovesFromItsFirstToItsLastFrequency) {
    SynthBuffer buffer(1.0f, RATE);
    SynthNoise noise(1);
    // Held for 0.5 s, then released over another 0.5 s, which just fills the buffer.
    SynthVoice{.from = 200, .to = 800, .envelope = {0.001f, 0, 1, 0.5f}}.AddTo(buffer, 0, 0.5f, noise);
    auto samples = buffer.Samples();
    // The glide moves by equal ratios, not equal steps. After 0.1 of 0.5 s it is at 200 * 4^0.2,
    // about 264 Hz, which makes about 23 periods so far; a straight line would make 26.
    EXPECT_NEAR(Periods(samples.first(RATE / 10)), 23, 1) << "from 200 Hz, a fifth of the way up in 0.1 s";
    // This stretch lies in the release. The falling level scales the wave but does not move its
    // zero crossings, so the periods can still be counted.
    EXPECT_NEAR(Periods(samples.subspan(RATE * 6 / 10, RATE / 10)), 80, 1) << "800 Hz once the note is let go";
    EXPECT_NEAR(SynthVoice::NoteHz(69), 440, 1e-3);
    // Nine semitones below note 69: 440 * 2^(-9/12) is 261.63.
    EXPECT_NEAR(SynthVoice::NoteHz(60), 261.63, 0.01);
}

}  // namespace
