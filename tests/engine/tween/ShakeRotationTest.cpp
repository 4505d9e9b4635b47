/*
 * Records a shaken object's angle frame by frame and checks the size, fading, length and
 * repeatability of the shake. Each recording uses a new world and a seeded random generator, so
 * two runs differ in nothing but their arguments.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/tween/Tween.h"
#include "tests/support/HeadlessWorld.h"

using namespace Vorlund::Engine;
using Vorlund::Testing::HeadlessWorld;

namespace {

// z offsets from the start angle, frame by frame, for the lucky object's shake.
std::vector<float> Shake(bool fadeOut, std::uint32_t seed) {
    HeadlessWorld headless;
    // Seeded before the shake is made, so that whatever it draws comes from this seed.
    Random::InitState(seed);
    SceneObject* lucky = headless.world().CreateObject("lucky");
    lucky->transform.localEulerAngles = {0, 0, 15};
    TweenHandle shake = Tween::ShakeRotation(lucky, 1.5f, 90.0f, 10, 90, fadeOut);
    std::vector<float> offsets;
    while (shake.IsActive()) {
        headless.Frame();
        offsets.push_back(lucky->transform.localEulerAngles.z - 15);
        EXPECT_EQ(lucky->transform.localEulerAngles.x, 0);
    }
    return offsets;
}

// Returns the greatest distance from zero on either side, or 0 for an empty range.
float Largest(std::vector<float>::const_iterator from, std::vector<float>::const_iterator to) {
    float most = 0;
    for (auto it = from; it != to; ++it) most = std::max(most, std::abs(*it));
    return most;
}

TEST(ShakeRotationTest, ShakesAroundTheStartAndReturnsToItExactly) {
    for (bool fadeOut : {true, false}) {
        SCOPED_TRACE(fadeOut ? "fading out" : "full strength");
        std::vector<float> offsets = Shake(fadeOut, 7);
        // 1.5 s at 60 frames a second; the loop in Shake also records the frame in which the tween
        // ends.
        ASSERT_EQ(offsets.size(), 90u);
        EXPECT_EQ(offsets.back(), 0);
        auto third = offsets.begin() + 30, twoThirds = offsets.begin() + 60;
        // Compares the first 30 frames with the last 30, leaving out the final one, which is back
        // at the start angle.
        float early = Largest(offsets.begin(), third), late = Largest(twoThirds, offsets.end() - 1);
        EXPECT_GT(early, 30);
        // 90 is the strength given to ShakeRotation and bounds the swing to either side.
        EXPECT_LE(early, 90);
        if (fadeOut) {
            EXPECT_LT(late, early * 0.5f);
        } else {
            EXPECT_GT(late, 30);
        }
    }
}

TEST(ShakeRotationTest, SameSeedShakesTheSameWay) {
    EXPECT_EQ(Shake(true, 42), Shake(true, 42));
    EXPECT_NE(Shake(true, 42), Shake(true, 43));
}

}  // namespace
