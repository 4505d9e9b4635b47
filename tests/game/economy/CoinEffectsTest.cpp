/*
 * Plays the coin effects in a headless world and samples them as time runs: the balance text
 * counting up, the heart pulsing, coins flying from a start point to the heart, and the scale of
 * the money display on different screens. Changes enter through the profile or a dispatched
 * signal, and the results are read off the scene objects. The balance text listens for changes
 * only from its first frame on, so a frame comes before a test changes the money. The cursor into
 * the burst offsets is static and runs on from burst to burst, so the fixture sets it back to
 * zero.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/content/TemplateLibrary.h"
#include "engine/visual/Screen.h"
#include "engine/visual/Text.h"
#include "framework/signals/GameSignals.h"
#include "framework/signals/Signals.h"
#include "game/economy/AdjustForMoney.h"
#include "game/economy/CoinPanel.h"
#include "game/economy/EffectManager.h"
#include "game/profile/UserProfile.h"
#include "tests/game/economy/EconomyFixture.h"

namespace Vorlund::Brackwater {
namespace {

using Engine::SceneObject;
using Engine::Vector3;
using Stick::Signals;

class SoundLog {
public:
    // The destructor removes the same pair, since the signal outlives this object.
    SoundLog() { Signals::Get<PlaySoundAdditional>().AddListener(this, &SoundLog::Play); }
    ~SoundLog() { Signals::Get<PlaySoundAdditional>().RemoveListener(this, &SoundLog::Play); }
    std::vector<SOUND_TYPE> played;

private:
    void Play(SOUND_TYPE type) { played.push_back(type); }
};

// The money display and the coin bursts as the game scene holds them.
class CoinEffectsTest : public EconomyFixture {
protected:
    CoinEffectsTest() {
        UserProfile::SetMoney(5, false);
        const Engine::Template* part = Engine::TemplateLibrary::Load("parts/CoinPanel");
        // A template that cannot be loaded leaves root null, which the first test reports together
        // with the log.
        root = part ? part->Instantiate(world()) : nullptr;
        EffectManager::i = 0;
    }

    void Burst(int32_t count, MOVING_STYLE style, Vector3 start = {0, -300, 0}) {
        Signals::Get<MoneyFlyingEvent>().Dispatch(std::make_shared<const MoneyFlyingInfo>(start, count, style));
    }
    // Coins hang under this canvas from launch until they are destroyed, so the number of children
    // is the number of coins on show.
    std::size_t Coins() const { return root->Find("Effects/Canvas")->Children().size(); }
    Engine::Text& Money() const { return *root->Find("CoinPanel/Money/Number")->GetComponent<Engine::Text>(); }
    SceneObject& Heart() const { return *root->Find("CoinPanel/Money/Heart"); }

    SceneObject* root = nullptr;
    SoundLog sounds;
};

TEST_F(CoinEffectsTest, ShowsTheBalanceAndCountsUpToANewOne) {
    ASSERT_NE(root, nullptr) << log.Dump();
    Frame();
    EXPECT_EQ(Money().text, "5");
    UserProfile::AddMoney(10000);
    // Read before a frame has run, because the first step is written during AddMoney itself. 10000
    // in ten steps makes 1005, 2005 and so on up to 10005.
    std::vector<int> shown{std::stoi(Money().text)};
    for (int frame = 0; frame < 60; ++frame) {
        Frame();
        // Only changed texts are kept, so the size of the list is the number of steps.
        if (std::stoi(Money().text) != shown.back()) shown.push_back(std::stoi(Money().text));
    }
    EXPECT_EQ(shown.front(), 1005);  // the first of ten steps shows at once
    EXPECT_EQ(shown.back(), 10005);
    EXPECT_EQ(shown.size(), 10u);
    EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end()));
}

TEST_F(CoinEffectsTest, ANewChangeTakesOverTheCounterInsteadOfFightingIt) {
    Frame();
    UserProfile::AddMoney(1000);
    Run(0.2);
    UserProfile::AddMoney(1000);
    int last = 0;
    for (int frame = 0; frame < 60; ++frame) {
        Frame();
        const int value = std::stoi(Money().text);
        // Two counters running side by side would make the text jump back and forth, so the value
        // may never fall. It ends at 5 + 1000 + 1000.
        EXPECT_GE(value, last) << "frame " << frame;
        last = value;
    }
    EXPECT_EQ(Money().text, "2005");
}

TEST_F(CoinEffectsTest, TheHeartPulsesAndEndsAtItsOwnSize) {
    Frame();
    // The end is compared with the size the heart had before, as the template need not give it a
    // scale of 1.
    const Vector3 own = Heart().transform.localScale;
    Signals::Get<ScaleTheHeart>().Dispatch();
    Run(0.3);
    EXPECT_GT(Heart().transform.localScale.x, own.x * 1.15f);
    Signals::Get<ScaleTheHeart>().Dispatch();  // a second pulse mid-way must not shrink it for good
    Run(1.0);
    EXPECT_EQ(Heart().transform.localScale, own);
}

TEST_F(CoinEffectsTest, DoubleBurstLaunchesACoinAFrameAndSoundsAfterTheLast) {
    Frame();
    Burst(12, MOVING_STYLE::DOUBLE);
    // The first coin leaves during the dispatch and one more follows each frame: 1 + 1 + 10 = 12.
    EXPECT_EQ(Coins(), 1u);
    Frame();
    EXPECT_EQ(Coins(), 2u);
    Run(10 * Engine::World::FIXED_STEP);
    EXPECT_EQ(Coins(), 12u);
    EXPECT_EQ(sounds.played, std::vector<SOUND_TYPE>{SOUND_TYPE::SLOT_REWARD});
    // Twelve coins take twelve of the eight offsets in turn, and 12 modulo 8 is 4.
    EXPECT_EQ(EffectManager::i, 4);  // the cursor went round once and on
}

TEST_F(CoinEffectsTest, CoinsFlyOutThenToTheHeartAndAreGoneHalfASecondAfterTheirFlight) {
    Frame();
    Burst(1, MOVING_STYLE::DOUBLE, {0, -300, 0});
    SceneObject* coin = root->Find("Effects/Canvas")->Children().front().get();
    Run(0.3);
    // The cursor moves before it is read, so the first coin takes entry 1 and not 0. The entry is
    // stretched to 100 units and added to the start point.
    const Vector3 out = EffectManager::randomVectors[1] * 100.0f + Vector3{0, -300, 0};
    EXPECT_NEAR(coin->transform.Position().x, out.x, 1.0f);
    EXPECT_NEAR(coin->transform.Position().y, out.y, 1.0f);
    // 0.85 s after the launch the coin rests on the heart and has not been removed yet.
    Run(0.55);
    const Vector3 heart = Heart().transform.Position();
    EXPECT_NEAR(coin->transform.Position().x, heart.x, 0.01f);
    EXPECT_NEAR(coin->transform.Position().y, heart.y, 0.01f);
    Run(0.3);  // 1.15 s after the launch: flight 0.6 s + 0.5 s
    EXPECT_EQ(Coins(), 0u);
}

TEST_F(CoinEffectsTest, StraightBurstLaunchesEveryTenthOfASecond) {
    Frame();
    Burst(6, MOVING_STYLE::STRAIGHT);
    Run(0.25);
    // Coins leave at 0, 0.1 and 0.2 s. By 0.55 s the sixth has left at 0.5 s, and only then does
    // the sound play.
    EXPECT_EQ(Coins(), 3u);
    EXPECT_TRUE(sounds.played.empty());
    Run(0.3);
    EXPECT_EQ(Coins(), 6u);
    EXPECT_EQ(sounds.played.size(), 1u);
    Run(1.2);
    EXPECT_EQ(Coins(), 0u);
}

TEST_F(CoinEffectsTest, NoBurstWithoutCoins) {
    Frame();
    // A count of zero, a negative count and a null request are all dropped without a coin or a
    // sound.
    Burst(0, MOVING_STYLE::DOUBLE);
    Burst(-3, MOVING_STYLE::STRAIGHT);
    Signals::Get<MoneyFlyingEvent>().Dispatch(nullptr);
    Run(0.5);
    EXPECT_EQ(Coins(), 0u);
    EXPECT_TRUE(sounds.played.empty());
}

TEST_F(CoinEffectsTest, BurstOffsetsRunOnAcrossBursts) {
    std::vector<Vector3> offsets;
    for (int k = 0; k < 10; ++k) offsets.push_back(EffectManager::NextOffset());
    const auto& table = EffectManager::randomVectors;
    // Starting from 0 the cursor gives entries 1 to 7, wraps to 0 and goes on with 1 and 2.
    EXPECT_EQ(offsets, (std::vector<Vector3>{table[1], table[2], table[3], table[4], table[5], table[6], table[7],
                                             table[0], table[1], table[2]}));
    Frame();
    EffectManager::i = 0;
    Burst(3, MOVING_STYLE::DOUBLE);
    Run(0.1);
    Burst(2, MOVING_STYLE::DOUBLE);
    Run(0.1);
    // 3 + 2: the second burst goes on where the first one stopped.
    EXPECT_EQ(EffectManager::i, 5);
}

TEST_F(CoinEffectsTest, LeavesNoListenerBehindAndIgnoresChangesAfterwards) {
    const int32_t money = Signals::Get<ChangeMoneySignal>().ListenerCount();
    // The burst listener is already in this count, as it joins when the template is instantiated.
    // The money listener joins in the first frame, hence one more there and one fewer here once
    // root is destroyed.
    const int32_t flying = Signals::Get<MoneyFlyingEvent>().ListenerCount();
    Frame();
    EXPECT_EQ(Signals::Get<ChangeMoneySignal>().ListenerCount(), money + 1);
    Engine::Destroy(root);
    Frame();
    EXPECT_EQ(Signals::Get<ChangeMoneySignal>().ListenerCount(), money);
    EXPECT_EQ(Signals::Get<MoneyFlyingEvent>().ListenerCount(), flying - 1);
    // With the objects gone, a change and a burst must pass without touching them, and the second
    // that follows gives late work time to show itself.
    UserProfile::AddMoney(3);
    Burst(4, MOVING_STYLE::DOUBLE);
    Run(1.0);
}

TEST(AdjustForMoneyTest, ShrinksTheMoneyDisplayOnTallScreensOnly) {
    struct Case {
        int width, height;
        float scale;
    };
    // Up to a height of 16/9 of the width the scale is 100, and beyond that it shrinks with the
    // ratio: at 1080 wide, 1920 / 2160 gives 88.89 and 1920 / 2340 gives 82.05.
    const Case cases[] = {{720, 1280, 100.0f}, {1080, 1920, 100.0f}, {1536, 2048, 100.0f}, {1080, 2160, 88.888885f},
                          {1080, 2340, 82.05128f}};
    Testing::LogCapture log;
    for (const Case& c : cases) {
        Testing::HeadlessWorld headless;
        Engine::Screen::SetSize(c.width, c.height);
        auto* adjust = headless.world().CreateObject("Money")->AddComponent<AdjustForMoney>();
        headless.Frame();
        EXPECT_NEAR(adjust->transform().localScale.x, c.scale, 1e-3f) << c.width << "x" << c.height;
        EXPECT_EQ(adjust->transform().localScale.x, adjust->transform().localScale.y);
    }
    // The screen size is static and would otherwise carry over into later tests.
    Engine::Screen::SetSize(Engine::Screen::REFERENCE_WIDTH, Engine::Screen::REFERENCE_HEIGHT);
}

}  // namespace
}  // namespace Vorlund::Brackwater
