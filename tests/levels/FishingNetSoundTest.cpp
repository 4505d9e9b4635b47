/*
 * Records when the net's sound is requested during one scene and checks that it comes exactly
 * once, at the expected moment.
 */
#include <gtest/gtest.h>

#include <vector>

#include "framework/signals/GameSignals.h"
#include "framework/signals/Signals.h"
#include "tests/levels/SceneTable.h"

namespace Vorlund::Brackwater::Testing {
namespace {

// Stamps each matching request with the scene's clock and ignores other sounds. It holds a
// reference to the driver, which therefore has to outlive it.
struct Sounds {
    explicit Sounds(SceneDriver& scene) : scene(scene) {
        Stick::Signals::Get<PlaySound>().AddListener(this, &Sounds::Heard);
    }
    ~Sounds() { Stick::Signals::Get<PlaySound>().RemoveListener(this, &Sounds::Heard); }
    Sounds(const Sounds&) = delete;
    Sounds& operator=(const Sounds&) = delete;
    void Heard(SOUND_TYPE type) {
        if (type == SOUND_TYPE::FISHING_NET) at.push_back(scene.Time());
    }
    SceneDriver& scene;
    std::vector<double> at;
};

// The splash sounds once, as the net leaves the hero's hands.
TEST(FishingNetSoundTest, SplashesOnceAsTheNetFlies) {
    SceneDriver scene;
    Sounds sounds(scene);
    scene.Open("0.2.0.0.3.2.0");
    // Runs 0.8 s past the expected splash, so a repeat in that time would be counted too.
    scene.Run(2.5);
    ASSERT_EQ(sounds.at.size(), 1u);
    EXPECT_NEAR(sounds.at[0], 1.7, Engine::World::FIXED_STEP + 1e-6);
}

}  // namespace
}  // namespace Vorlund::Brackwater::Testing
