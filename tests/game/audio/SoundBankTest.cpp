/*
 * Checks the synthesized sound effects and music tracks by measuring their samples instead of
 * comparing them with stored recordings. Several tests read one bank shared by the whole process,
 * in which effects come first and music follows, so the value of an effect doubles as its index.
 * The samples go through two measures, a loudness relative to full scale and a count of separate
 * beats. Two tests use the process-wide clip registry instead and empty it when they finish.
 */
#include "game/audio/SoundBank.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <set>

#include "engine/audio/AudioClipRegistry.h"
#include "engine/platform/BackgroundWork.h"
#include "game/audio/MusicLoops.h"
#include "tests/support/MainThreadWork.h"

namespace Vorlund::Brackwater {
namespace {

using Engine::AudioClipPtr;
using Engine::AudioClipRegistry;
using Engine::SampleFormat;

// Root mean square loudness as a fraction of full scale: a run of samples all at 16384 gives 0.5.
// Summing in double keeps the squares, up to 2^30 each, from overflowing an integer, and an empty
// span gives 0 instead of a division by zero.
double Rms(std::span<const std::int16_t> samples) {
    double sum = 0;
    for (std::int16_t s : samples) sum += double(s) * s;
    return samples.empty() ? 0 : std::sqrt(sum / samples.size()) / 32768;
}

// Separate hits: 10 ms windows that rise above half the loudest after falling below a fifth.
int Hits(std::span<const std::int16_t> samples, int sampleRate) {
    // At 44100 samples a second a window is 441 samples. Samples after the last whole window are
    // not measured, and a clip needs at least one whole window for the maximum below to exist.
    const std::size_t window = sampleRate / 100;
    std::vector<double> levels;
    for (std::size_t at = 0; at + window <= samples.size(); at += window) levels.push_back(Rms(samples.subspan(at, window)));
    const double loudest = *std::max_element(levels.begin(), levels.end());
    int hits = 0;
    bool quiet = true;
    for (double level : levels) {
        // Two thresholds keep a wavering decay from counting twice. With levels 1.0, 0.6, 0.3,
        // 0.7, 0.1, 0.8 the first counts, 0.7 does not because 0.3 is not under 0.2, 0.1 arms the
        // counter again and 0.8 makes the second hit.
        if (quiet && level > 0.5 * loudest) {
            ++hits;
            quiet = false;
        } else if (level < 0.2 * loudest) {
            quiet = true;
        }
    }
    return hits;
}

struct Expected {
    std::string name;
    float shortest, longest;
};

// Every clip of the bank with what it must be like, in the order MakeAll gives them.
std::vector<Expected> Expectations() {
    std::vector<Expected> all;
    for (int32_t value = 0; value < SOUND_TYPE_COUNT; ++value)
        all.push_back({SoundBank::ClipName(static_cast<SOUND_TYPE>(value)), 0.05f, 4});
    for (int32_t value = 0; value <= static_cast<int32_t>(BACKGROUND_TYPE::BG_HOME); ++value)
        all.push_back({SoundBank::ClipName(static_cast<BACKGROUND_TYPE>(value)), 8, 30});
    return all;
}

// One bank for the process; a clip is synthesized when a test first reads it.
const std::vector<AudioClipPtr>& Bank() {
    static const std::vector<AudioClipPtr> bank = SoundBank::MakeAll();
    return bank;
}

TEST(SoundBankTest, NamesComeFromTheEnumValues) {
    struct Case {
        std::string name, expected;
    } cases[] = {
        {SoundBank::ClipName(SOUND_TYPE::TYPING), "sound/TYPING"},
        {SoundBank::ClipName(SOUND_TYPE::BUTTON_CLICK), "sound/BUTTON_CLICK"},
        {SoundBank::ClipName(SOUND_TYPE::BALLON_DEFLATE), "sound/BALLON_DEFLATE"},
        {SoundBank::ClipName(SOUND_TYPE::BOAT_RUNNING), "sound/BOAT_RUNNING"},
        {SoundBank::ClipName(BACKGROUND_TYPE::BG_BACKDOOR), "music/BG_BACKDOOR"},
        {SoundBank::ClipName(BACKGROUND_TYPE::BG_HOME), "music/BG_HOME"},
        {SoundBank::ClipName(static_cast<SOUND_TYPE>(-1)), ""},
        {SoundBank::ClipName(static_cast<SOUND_TYPE>(SOUND_TYPE_COUNT)), ""},
        {SoundBank::ClipName(static_cast<BACKGROUND_TYPE>(7)), ""},
    };
    for (const Case& c : cases) EXPECT_EQ(c.name, c.expected);
    EXPECT_EQ(SoundBank::Make(static_cast<SOUND_TYPE>(SOUND_TYPE_COUNT)), nullptr);
    EXPECT_EQ(SoundBank::Make(static_cast<BACKGROUND_TYPE>(7)), nullptr);
}

TEST(SoundBankTest, EveryTypeHasAnAudibleClipOfASensibleLength) {
    const std::vector<Expected> expected = Expectations();
    // Both lists are read by the same index below, so a difference in size has to end the test
    // here.
    ASSERT_EQ(Bank().size(), expected.size());
    std::set<std::string> names;
    for (std::size_t i = 0; i < Bank().size(); ++i) {
        const AudioClipPtr& clip = Bank()[i];
        SCOPED_TRACE(expected[i].name);
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(clip->Name(), expected[i].name);
        names.insert(clip->Name());
        EXPECT_EQ(clip->Format(), SampleFormat::PCM16);
        EXPECT_EQ(clip->SampleRate(), SoundBank::SAMPLE_RATE);
        EXPECT_GE(clip->Length(), expected[i].shortest);
        EXPECT_LE(clip->Length(), expected[i].longest);
        EXPECT_GT(Rms(clip->Pcm16Samples()), 0.02);
    }
    EXPECT_EQ(names.size(), Bank().size()) << "no two clips share a name";
}

TEST(SoundBankTest, TheSameSamplesEveryTime) {
    // A second synthesis in the same process, so state carried over from the first would show up
    // as different samples.
    const std::vector<AudioClipPtr> again = SoundBank::MakeAll();
    for (std::size_t i = 0; i < Bank().size(); ++i) {
        SCOPED_TRACE(Bank()[i]->Name());
        auto first = Bank()[i]->Pcm16Samples(), second = again[i]->Pcm16Samples();
        EXPECT_TRUE(std::equal(first.begin(), first.end(), second.begin(), second.end()));
    }
}

TEST(SoundBankTest, MusicLoopsWithoutAClick) {
    for (std::size_t i = SOUND_TYPE_COUNT; i < Bank().size(); ++i) {
        SCOPED_TRACE(Bank()[i]->Name());
        auto samples = Bank()[i]->Pcm16Samples();
        // When the clip repeats, its last sample is followed by its first, so a large step between
        // them would be heard. The limit is 655.36, so a step of 655 passes and 656 fails.
        EXPECT_LT(std::abs(samples.front() - samples.back()), 0.02 * 32768);
    }
}

TEST(SoundBankTest, RhythmicEffectsHaveTheirBeats) {
    struct Case {
        SOUND_TYPE type;
        int hits;
    } cases[] = {{SOUND_TYPE::MACHINE_GUN, 12}, {SOUND_TYPE::CLOCK, 4}, {SOUND_TYPE::WALKING, 4},
                 {SOUND_TYPE::RUNNING, 8},      {SOUND_TYPE::HAMMER, 3}, {SOUND_TYPE::SLAP, 1}};
    for (const Case& c : cases) {
        const AudioClipPtr& clip = Bank()[static_cast<std::size_t>(c.type)];
        SCOPED_TRACE(clip->Name());
        EXPECT_EQ(Hits(clip->Pcm16Samples(), clip->SampleRate()), c.hits);
    }
}

TEST(SoundBankTest, RegisteringMakesEveryClipFindableByName) {
    SoundBank::RegisterAll();
    for (const Expected& e : Expectations()) EXPECT_NE(AudioClipRegistry::Find(e.name), nullptr) << e.name;
    AudioClipRegistry::Clear();
}

// The game has the tracks made in the background: in a browser's idle moments, a turn each, or
// on threads while the game may ask for one first. Either way they sound as if made at once.
TEST(SoundBankTest, MusicMadeInTheBackgroundIsTheSame) {
    for (const bool browser : {true, false}) {
        SCOPED_TRACE(browser ? "idle moments" : "threads");
        std::optional<Vorlund::Testing::MainThreadWork> idle;
        // Set up before the work is queued, and only in the first round; as a local of the loop
        // body it is gone before the thread round starts.
        if (browser) idle.emplace();
        SoundBank::RegisterAll();
        SoundBank::PrepareMusic();
        if (browser) {
            int moments = 0;
            // The zero budget is there so that a call does no more than one turn, and the cap ends
            // the loop if the queue never drains.
            for (; Engine::BackgroundWork::Queued() > 0 && moments < 100000; ++moments)
                Engine::BackgroundWork::RunIdle(std::chrono::microseconds(0));
            EXPECT_GT(moments, 4 * MusicLoops::TRACK_COUNT) << "a turn at a time";
        }
        for (int32_t value = 0; value < MusicLoops::TRACK_COUNT; ++value) {
            const auto type = static_cast<BACKGROUND_TYPE>(value);
            AudioClipPtr made = AudioClipRegistry::Find(SoundBank::ClipName(type));
            ASSERT_NE(made, nullptr);
            // Made directly, past the registry and the queue; the clip's name plays no part since
            // only samples are compared.
            AudioClipPtr atOnce = MusicLoops::Make(type, SoundBank::SAMPLE_RATE).ToClip("at once");
            EXPECT_TRUE(std::equal(made->Pcm16Samples().begin(), made->Pcm16Samples().end(),
                                   atOnce->Pcm16Samples().begin(), atOnce->Pcm16Samples().end()))
                << SoundBank::ClipName(type);
        }
        // Without this the second round could find the first round's tracks and compare those.
        AudioClipRegistry::Clear();
    }
}

}  // namespace
}  // namespace Vorlund::Brackwater
