#include <gtest/gtest.h>

#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/TrackEntry.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/particles/ParticleSystem.h"
#include "framework/signals/GameSignals.h"
#include "framework/signals/Signals.h"
#include "levels/island/Case28Com.h"
#include "tests/levels/SceneTable.h"

namespace Vorlund::Brackwater::Testing {
namespace {

constexpr double FIRE_AT = 4;
constexpr double FRAME = Engine::World::FIXED_STEP;

struct StopSounds {
    StopSounds() { Stick::Signals::Get<StopSound>().AddListener(this, &StopSounds::Heard); }
    ~StopSounds() { Stick::Signals::Get<StopSound>().RemoveListener(this, &StopSounds::Heard); }
    StopSounds(const StopSounds&) = delete;
    StopSounds& operator=(const StopSounds&) = delete;
    void Heard() { ++count; }
    int count = 0;
};

class Case28ComTest : public ::testing::Test {
protected:
    void Open(const std::string& caseId) { scene.Open(caseId); }
    float Fire() { return scene.Object("Stake/Step2/Fire").GetComponent<Engine::ParticleSystem>()->startLifetime; }
    std::string Plays() {
        auto* figure = scene.Object("Stake/Step2/StickBurning").GetComponent<Engine::SkeletonAnimation>();
        auto entry = figure->State().GetCurrent(0);
        return entry ? entry->Name() : std::string();
    }
    void TapFire() { scene.Tap("Stake/Pyre"); }

    SceneDriver scene;
};

// Untouched, the fire grows 0.2 a second from 1; the growth at 7 s takes it past 2.5 and the
// call at 8 s sets him ablaze, before the board would come.
TEST_F(Case28ComTest, LeftAloneTheFireGrowsUntilHeBurns) {
    Open("C28");
    scene.Run(FIRE_AT + 8 - FRAME);
    EXPECT_EQ(Plays(), "Burning_fire_(Smallfire)");
    EXPECT_NEAR(Fire(), 2.6f, 1e-4);
    scene.Run(2 * FRAME);
    EXPECT_EQ(Plays(), "Burning_fire_(Bigfire)");
    scene.Run(6);
    ASSERT_EQ(scene.Outcomes().size(), 1u) << "the board never comes";
    EXPECT_EQ(scene.Outcomes()[0].kind, "fail fire");
}

// A tap takes back two growths while the fire is above its smallest size.
TEST_F(Case28ComTest, ATapOnTheFireTakesItBackWhileItIsAboveTheSmallestSize) {
    Open("C28");
    scene.Run(FIRE_AT + 0.5);
    ASSERT_NEAR(Fire(), 1.2f, 1e-4);
    TapFire();
    EXPECT_NEAR(Fire(), 0.8f, 1e-4);
    TapFire();
    EXPECT_NEAR(Fire(), 0.8f, 1e-4) << "not above 1: no change";
}

TEST_F(Case28ComTest, OnceTheBoardShowsTapsDoNothing) {
    Open("C28");
    scene.Run(FIRE_AT + 3);
    for (int i = 0; i < 3; ++i) {
        TapFire();
        scene.Run(1);
    }
    const SceneOutcome* outcome = scene.RunToOutcome(20);
    ASSERT_NE(outcome, nullptr);
    ASSERT_EQ(outcome->kind, "board");
    const float size = Fire();
    scene.Run(2);
    EXPECT_FLOAT_EQ(Fire(), size) << "the fire no longer grows";
    TapFire();
    EXPECT_FLOAT_EQ(Fire(), size);
}

// The chosen action plays while the board's delay runs: he talks for 2 s; the first two items
// make the fire flare five times, a second apart, before the sound stops.
TEST_F(Case28ComTest, TheLastActionTalksAndTheFirstTwoItemsFlareTheFire) {
    struct Pick {
        int item;
        float flare;
        const char* after;
    };
    for (const Pick pick : {Pick{1, 4.0f, "Burning_fire_(Bigfire)"}, Pick{3, 0.0f, "Burning_fire_(Smallfire)"}}) {
        SCOPED_TRACE(pick.item);
        Open("C51");
        scene.Run(FIRE_AT + 3);
        for (int i = 0; i < 3; ++i) {
            TapFire();
            scene.Run(1);
        }
        ASSERT_NE(scene.RunToOutcome(20), nullptr);
        const float before = Fire();
        StopSounds stops;
        scene.Tap("Selection/Items/Item" + std::to_string(pick.item));
        scene.Frame();
        EXPECT_EQ(Plays(), "Screaming");
        scene.Run(1.9);
        EXPECT_EQ(Plays(), "Screaming");
        scene.Run(pick.flare > 0 ? 5.3 : 0.3);
        EXPECT_NEAR(Fire(), before + pick.flare, 1e-4);
        EXPECT_EQ(Plays(), pick.after);
        EXPECT_EQ(stops.count, 1);
    }
}

}  // namespace
}  // namespace Vorlund::Brackwater::Testing
