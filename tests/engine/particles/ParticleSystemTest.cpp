/*
 * Runs a particle emitter in a headless world and checks it through its live count, its playing
 * flag and the position, size and colour of its particles. Most tests start from a shared emitter,
 * change its settings, advance the world with Run and compare. Counts follow from rate times
 * lifetime and carry a tolerance of a particle or two, since births and deaths fall on frame
 * edges. Settings are written straight to public fields, while Stop, Play and Clear act on the run
 * itself.
 */
#include "engine/particles/ParticleSystem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "engine/content/TemplateLibrary.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "tests/support/HeadlessWorld.h"
#include "tests/support/LogCapture.h"

using namespace Vorlund::Engine;
using Vorlund::Testing::HeadlessWorld;
using Vorlund::Testing::LogCapture;

namespace {

// A fire: 50 particles a second that live one second, rising in a cone.
class ParticleSystemTest : public ::testing::Test {
protected:
    void SetUp() override {
        fire = world.CreateObject("Fire")->AddComponent<ParticleSystem>();
        // Rate times lifetime gives 50 live particles once the first second has passed, the
        // baseline for the counts in the tests below.
        fire->emissionRate = 50;
        fire->startLifetime = 1;
    }

    // Keeps the order in which ForEachParticle visits the particles; the gravity test relies on
    // the front one being the oldest.
    std::vector<Vector3> Positions() const {
        std::vector<Vector3> positions;
        fire->ForEachParticle([&](const ParticleView& p) { positions.push_back(p.position); });
        return positions;
    }

    // Must be declared before world, because members are initialised in declaration order and
    // world is bound to a reference taken from it. Templates load from the fixtures folder beside
    // this source file, so __FILE__ has to name a real path when the test runs.
    HeadlessWorld headless{std::filesystem::path(__FILE__).parent_path() / "fixtures"};
    World& world = headless.world();
    ParticleSystem* fire = nullptr;
};

// Each row is either a balance of births and deaths or a limit on it. Rate 50, lifetime 1 and
// multiplier 2 give 50 * 2 = 100 after the first 2 seconds. With lifetime 10 nothing has died
// after 2 seconds, so the 50 * 2 = 100 born are all alive, unless capacity 30 cuts them off. A
// rate of 1e30 asks for far more births in one frame than an int can hold, and must still end at
// 30.
TEST(ParticleCountTest, LiveCountIsRateTimesLifetimeBoundedByTimeAndCapacity) {
    struct Case {
        const char* what;
        float rate, lifetime, multiplier;
        int maxParticles;
        double seconds;
        float expected;
    } cases[] = {
        {"steady state", 50, 1, 1, 1000, 3, 50},
        {"multiplier scales the lifetime", 50, 1, 2, 1000, 3, 100},
        {"not yet dying", 50, 10, 1, 1000, 2, 100},
        {"capacity", 50, 10, 1, 30, 2, 30},
        {"no lifetime", 50, 0, 1, 1000, 2, 0},
        {"a flood set by a script fills the capacity in a frame", 1e30f, 10, 1, 30, 0.02, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh world for each row, so that no particles or settings carry over.
        HeadlessWorld headless;
        auto* system = headless.world().CreateObject("Emitter")->AddComponent<ParticleSystem>();
        system->emissionRate = c.rate;
        system->startLifetime = c.lifetime;
        system->startLifetimeMultiplier = c.multiplier;
        system->maxParticles = c.maxParticles;
        headless.Run(c.seconds);
        EXPECT_NEAR(static_cast<float>(system->ParticleCount()), c.expected, 2.0f);
    }
}

TEST_F(ParticleSystemTest, ChangingStartLifetimeWhilePlayingChangesHowLongNewParticlesLive) {
    headless.Run(2);
    EXPECT_NEAR(static_cast<float>(fire->ParticleCount()), 50, 2);

    fire->startLifetime = 2.5f;  // the fire grows
    // Half a second on, 25 old particles have died and 25 new ones were born, which keeps the
    // count at 50. If the new lifetime reached living particles too, it would be 75.
    headless.Run(0.5);
    EXPECT_NEAR(static_cast<float>(fire->ParticleCount()), 50, 2) << "particles already born keep their lifetime";
    // Now 3 seconds after the change the old particles are gone, and the new ones have levelled
    // off at 50 * 2.5 = 125.
    headless.Run(2.5);
    EXPECT_NEAR(static_cast<float>(fire->ParticleCount()), 125, 2);

    fire->startLifetime = 1;  // and shrinks
    // Longer than the 2.5 seconds that the last long-lived particle can still have, so those left
    // were born with lifetime 1.
    headless.Run(3);
    EXPECT_NEAR(static_cast<float>(fire->ParticleCount()), 50, 2);
}

TEST_F(ParticleSystemTest, PositionsRepeatWithTheSameSeedAndDifferWithAnother) {
    auto positionsFor = [](std::uint32_t seed) {
        HeadlessWorld headless;
        // Seeded before the emitter exists, so that draws made while it is created come from the
        // repeated sequence as well.
        Random::InitState(seed);
        auto* system = headless.world().CreateObject("Emitter")->AddComponent<ParticleSystem>();
        system->emissionRate = 40;
        system->startSpeed = 2;
        system->gravityModifier = 0.5f;
        std::vector<Vector3> positions;
        headless.Run(1.5);
        system->ForEachParticle([&](const ParticleView& p) { positions.push_back(p.position); });
        return positions;
    };
    std::vector<Vector3> first = positionsFor(7);
    // Two empty lists would compare equal and prove nothing.
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(first, positionsFor(7));
    EXPECT_NE(first, positionsFor(8));
}

TEST_F(ParticleSystemTest, StopEndsEmissionAndTheLiveParticlesDieOut) {
    headless.Run(1.5);
    fire->Stop();
    EXPECT_FALSE(fire->IsPlaying());
    std::size_t atStop = fire->ParticleCount();
    EXPECT_GT(atStop, 40u);

    headless.Run(0.5);
    EXPECT_LT(fire->ParticleCount(), atStop);
    EXPECT_GT(fire->ParticleCount(), 0u);
    // Makes 1.1 seconds since Stop, just past the lifetime of 1, so even a particle born in the
    // last frame has died.
    headless.Run(0.6);
    EXPECT_EQ(fire->ParticleCount(), 0u);

    fire->Play();
    headless.Run(0.5);
    EXPECT_TRUE(fire->IsPlaying());
    EXPECT_NEAR(static_cast<float>(fire->ParticleCount()), 25, 2);
}

TEST_F(ParticleSystemTest, ARunThatDoesNotLoopEmitsForItsDurationOnly) {
    fire->looping = false;
    fire->duration = 0.5f;
    // Longer than the whole test, so nothing dies and the count equals the births: 50 * 0.5 = 25.
    fire->startLifetime = 5;
    fire->Stop();
    fire->Play();  // a fresh run with the new settings
    headless.Run(0.4);
    EXPECT_TRUE(fire->IsPlaying());
    headless.Run(0.6);
    EXPECT_FALSE(fire->IsPlaying());
    EXPECT_NEAR(static_cast<float>(fire->ParticleCount()), 25, 1);
    // A further second must bring neither births nor deaths.
    headless.Run(1);
    EXPECT_NEAR(static_cast<float>(fire->ParticleCount()), 25, 1);
}

TEST_F(ParticleSystemTest, ParticlesAreDrawnWhereTheirObjectIsAtItsScale) {
    fire->transform().localPosition = {3, 4, 0};
    fire->transform().localScale = {2, 2, 1};
    fire->shape.type = ParticleShapeType::BOX;
    // Width 1 at scale 2 spreads births from 3 - 1 = 2 to 3 + 1 = 4 in x, and height 0 keeps them
    // at y = 4. The scale also doubles the size, 0.25 to 0.5.
    fire->shape.size = {1, 0};
    fire->startSpeed = 0;
    fire->startSize = 0.25f;
    fire->startColor = {1, 0.5f, 0, 1};
    fire->endColor = {1, 0, 0, 0};
    headless.Run(1.0);

    ASSERT_GT(fire->ParticleCount(), 0u);
    // These hold alpha values, not ages. Each starts at the far end of the range, so the first
    // particle visited can replace it.
    float newest = 0, oldest = 1;
    fire->ForEachParticle([&](const ParticleView& p) {
        EXPECT_GE(p.position.x, 2.0f);
        EXPECT_LE(p.position.x, 4.0f);
        EXPECT_FLOAT_EQ(p.position.y, 4.0f);
        EXPECT_FLOAT_EQ(p.size, 0.5f);
        EXPECT_FLOAT_EQ(p.color.r, 1.0f);
        newest = std::max(newest, p.color.a);
        oldest = std::min(oldest, p.color.a);
    });
    EXPECT_GT(newest, 0.95f);
    EXPECT_LT(oldest, 0.05f) << "fades to the end colour over its life";
}

TEST_F(ParticleSystemTest, ShapesAndGravitySetWhichWayParticlesGo) {
    fire->startSpeed = 2;
    fire->shape.angle = 0;  // straight up
    headless.Run(0.5);
    for (const Vector3& p : Positions()) {
        EXPECT_NEAR(p.x, 0.0f, 1e-5f);
        EXPECT_GE(p.y, 0.0f);
    }

    // Drops the rising particles, which would otherwise break the check that nothing is above the
    // start.
    fire->Clear();
    fire->startSpeed = 0;
    fire->gravityModifier = 1;
    headless.Run(0.5);
    std::vector<Vector3> falling = Positions();
    ASSERT_FALSE(falling.empty());
    for (const Vector3& p : falling) EXPECT_LE(p.y, 0.0f);
    // At g near 9.81 the fall in half a second is about 1.2 units, so a bound of 0.5 leaves room
    // for the oldest being a little younger.
    EXPECT_LT(falling.front().y, -0.5f) << "the oldest has fallen about g t² / 2";
}

TEST_F(ParticleSystemTest, HidingTheObjectRemovesItsParticlesAndShowingItPlaysAgain) {
    headless.Run(1);
    fire->gameObject()->SetActive(false);
    // Checked with no frame in between: hiding has to clear the particles and stop the run at
    // once.
    EXPECT_EQ(fire->ParticleCount(), 0u);
    EXPECT_FALSE(fire->IsPlaying());
    headless.Run(0.5);
    EXPECT_EQ(fire->ParticleCount(), 0u);

    fire->gameObject()->SetActive(true);
    EXPECT_TRUE(fire->IsPlaying());
    headless.Run(0.5);
    EXPECT_NEAR(static_cast<float>(fire->ParticleCount()), 25, 2);
}

TEST_F(ParticleSystemTest, TemplatesSetEverySettingAndRejectAnUnknownShape) {
    Template* t = TemplateLibrary::Load("Fire");
    ASSERT_NE(t, nullptr);
    auto* flames = t->Instantiate(world)->Find("Flames")->GetComponent<ParticleSystem>();
    ASSERT_NE(flames, nullptr);
    EXPECT_FLOAT_EQ(flames->ParticleLifetime(), 3.0f);
    EXPECT_FLOAT_EQ(flames->emissionRate, 30);
    EXPECT_FLOAT_EQ(flames->startSpeed, 2);
    EXPECT_FLOAT_EQ(flames->startSize, 0.3f);
    EXPECT_FLOAT_EQ(flames->startColor.g, 128 / 255.0f);
    EXPECT_FLOAT_EQ(flames->endColor.a, 0);
    EXPECT_FLOAT_EQ(flames->gravityModifier, -0.2f);
    EXPECT_EQ(flames->shape.type, ParticleShapeType::BOX);
    EXPECT_EQ(flames->shape.size, (Vector2{2, 0.5f}));
    EXPECT_EQ(flames->maxParticles, 120);
    EXPECT_FALSE(flames->looping);
    EXPECT_FLOAT_EQ(flames->duration, 4);
    EXPECT_FALSE(flames->IsPlaying()) << "playOnAwake off";

    // Must exist before the load, since it can only hold what is logged during its life.
    LogCapture log;
    EXPECT_EQ(TemplateLibrary::Load("BadParticleShape"), nullptr);
    EXPECT_TRUE(log.Contains(LogType::Error, {"BadParticleShape", "Smoke", "\"cone\"", "sphere"})) << log.Dump();
}

}  // namespace
