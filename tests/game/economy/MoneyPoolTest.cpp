#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/visual/Text.h"
#include "game/economy/MoneyPool.h"
#include "tests/game/economy/EconomyFixture.h"

namespace Vorlund::Brackwater {
namespace {

using Engine::Text;

class MoneyPoolTest : public EconomyFixture {
protected:
    Text* NewText() { return world().CreateObject("Money")->AddComponent<Text>(); }

    // Every value the text shows from now on, one entry per change, over `seconds`.
    std::vector<std::string> Watch(Text* text, double seconds) {
        std::vector<std::string> shown{text->text};
        for (double t = 0; t < seconds; t += Engine::World::FIXED_STEP) {
            Frame();
            if (text->text != shown.back()) shown.push_back(text->text);
        }
        return shown;
    }
};

// The first step shows at once; the last falls short when the difference is not a multiple of 10.
TEST_F(MoneyPoolTest, RollsInTenTruncatedStepsThenLandsOnTheValue) {
    struct Case {
        int start, finish;
        std::vector<std::string> shown;
    };
    const std::vector<Case> cases = {
        {0, 25, {"2", "4", "6", "8", "10", "12", "14", "16", "18", "20", "25"}},
        {20000, 0, {"18000", "16000", "14000", "12000", "10000", "8000", "6000", "4000", "2000", "0"}},
        {4, 5, {"4", "5"}},  // a step of 0 shows the start ten times, then the value
    };
    for (const Case& c : cases) {
        Text* text = NewText();
        MoneyPool::SimulateText(text, c.start, c.finish, 0.6f, 0);
        EXPECT_EQ(Watch(text, 1.0), c.shown) << c.start << " -> " << c.finish;
    }
}

TEST_F(MoneyPoolTest, TakesTheDelayPlusTheTime) {
    Text* text = NewText();
    text->text = "0";
    MoneyPool::SimulateText(text, 0, 100, 0.6f, 0.5f);
    Run(0.45);
    EXPECT_EQ(text->text, "0");
    Run(0.1);
    EXPECT_EQ(text->text, "10");
    Run(0.6);
    EXPECT_EQ(text->text, "100");
}

TEST_F(MoneyPoolTest, WithoutARunnerShowsTheValueAtOnce) {
    Text* text = NewText();
    runner->Owner().SetActive(false);
    EXPECT_EQ(MoneyPool::SimulateText(text, 0, 300, 0.6f, 0), 0u);
    EXPECT_EQ(text->text, "300");
    Config::routineRunner = nullptr;
    EXPECT_EQ(MoneyPool::SimulateText(text, 300, 7, 0.6f, 0), 0u);
    EXPECT_EQ(text->text, "7");
    EXPECT_TRUE(log.Lines().empty()) << log.Dump();
}

TEST_F(MoneyPoolTest, ATextThatVanishesMidRollIsSkipped) {
    Text* text = NewText();
    MoneyPool::SimulateText(text, 0, 100, 0.6f, 0);
    Run(0.2);
    Engine::Destroy(&text->Owner());
    Run(1.0);  // ASan would catch a write to the freed text
    EXPECT_TRUE(log.Lines().empty()) << log.Dump();
}

TEST_F(MoneyPoolTest, CleanPoolDestroysPooledCoinsOnce) {
    Engine::SceneObject* coin = world().CreateObject("Coin");
    MoneyPool::stack.emplace().emplace_back(coin);
    MoneyPool::CleanPool();
    EXPECT_FALSE(MoneyPool::stack.has_value());
    EXPECT_TRUE(coin->IsDestroyed());
    MoneyPool::CleanPool();  // no pool: nothing happens
}

}  // namespace
}  // namespace Vorlund::Brackwater
