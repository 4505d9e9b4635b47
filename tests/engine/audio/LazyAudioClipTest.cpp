/*
 * Checks that a clip built from a maker function gives its name without running it, runs it once
 * for the first property that needs samples, and still answers queries when the maker returns
 * null.
 */
#include "engine/audio/AudioClip.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace Vorlund::Engine;

namespace {

TEST(LazyAudioClipTest, IsMadeOnceWhenFirstUsed) {
    int made = 0;
    auto clip = std::make_shared<AudioClip>("later", [&made] {
        ++made;
        return std::make_shared<AudioClip>("later", std::vector<std::int16_t>(50, 7), 100);
    });
    EXPECT_EQ(clip->Name(), "later");
    EXPECT_EQ(made, 0) << "the name alone costs nothing";
    // The first query that needs the samples, so the maker runs here: 50 samples at 100 per second
    // last 0.5 s.
    EXPECT_FLOAT_EQ(clip->Length(), 0.5f);
    EXPECT_EQ(clip->Format(), SampleFormat::PCM16);
    EXPECT_EQ(clip->SampleRate(), 100);
    EXPECT_EQ(clip->Pcm16Samples().size(), 50u);
    EXPECT_EQ(made, 1);

    AudioClip nothing("nothing", [] { return AudioClipPtr(); });
    EXPECT_EQ(nothing.Format(), SampleFormat::NONE) << "a maker that fails leaves a silent clip";
    EXPECT_FLOAT_EQ(nothing.Length(), 0);
}

}  // namespace
