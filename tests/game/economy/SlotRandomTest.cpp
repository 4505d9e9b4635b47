/*
 * Tests how slot results are drawn and read back. The generator keeps its state in statics: sets
 * of mixed triples built by Init, and a running table of weights filled by AddCase. A number drawn
 * against that table picks a class, the class picks a triple, and the reading functions of
 * SlotMachineControl turn the triple into money, spins or chests. The fixture rebuilds this state
 * for every test and resets the weights afterwards.
 */
#include "game/economy/SlotRandom.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "game/economy/SlotMachineControl.h"
#include "game/flow/Config.h"

namespace Vorlund::Brackwater {
namespace {

using Triple = SlotRandom::Triple;

int Count(const Triple& triple, int32_t symbol) {
    return static_cast<int>(std::count(triple.begin(), triple.end(), symbol));
}

// The generator as the slot window leaves it: sets built, the game's weights fed once.
class SlotRandomTest : public ::testing::Test {
protected:
    SlotRandomTest() {
        SlotRandom::Init();
        // Reset must come before the loop, because a table that is already full ignores further
        // weights. The index in the configuration is also the number of the class.
        SlotRandom::Reset();
        for (std::size_t i = 0; i < Config::SLOT_ENGINE_CONFIG.size(); ++i)
            SlotRandom::AddCase(static_cast<SLOT_RESULT>(i), Config::SLOT_ENGINE_CONFIG[i]);
        Config::InitSlot();
    }
    ~SlotRandomTest() override { SlotRandom::Reset(); }
};

TEST_F(SlotRandomTest, InitSortsEveryMixedTripleIntoOneSet) {
    struct SetCase {
        const char* name;
        const std::vector<Triple>& set;
        std::size_t size;
        int32_t symbol;
        int count;
    };
    // Sizes follow from the positions: two coins leave one place, 3 positions times 2 other
    // symbols, so 6. One coin leaves two places, 3 times 2 times 2, so 12. The other symbols are
    // spin and chest only, since coins and bags never share a triple here.
    const SetCase sets[] = {{"two coins", SlotRandom::coin2Set, 6, SlotRandom::COIN_VALUE, 2},
                            {"one coin", SlotRandom::coin1Set, 12, SlotRandom::COIN_VALUE, 1},
                            {"two bags", SlotRandom::bag2Set, 6, SlotRandom::BAG_VALUE, 2},
                            {"one bag", SlotRandom::bag1Set, 12, SlotRandom::BAG_VALUE, 1}};
    // Collects the triples of all four sets, so one that turned up twice, even in different sets,
    // would fail to insert.
    std::set<Triple> seen;
    for (const SetCase& c : sets) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.set.size(), c.size);
        for (const Triple& triple : c.set) {
            EXPECT_EQ(Count(triple, c.symbol), c.count);
            EXPECT_FALSE(Count(triple, SlotRandom::COIN_VALUE) > 0 && Count(triple, SlotRandom::BAG_VALUE) > 0);
            EXPECT_TRUE(seen.insert(triple).second) << "in two sets";
        }
    }
    EXPECT_EQ(SlotRandom::coin2Set.front(), (Triple{0, 0, 2}));  // i outermost, k innermost
    EXPECT_EQ(SlotRandom::SPIN3, (std::vector<int32_t>{2, 2, 2, 0, 0}));
    EXPECT_EQ(SlotRandom::CHEST3, (std::vector<int32_t>{3, 3, 3, 0, 0}));

    SlotRandom::Init();  // again: built anew, not appended
    EXPECT_EQ(SlotRandom::coin1Set.size(), 12u);

    SlotRandom::Clean();
    EXPECT_TRUE(SlotRandom::bag1Set.empty());
    EXPECT_TRUE(SlotRandom::COIN3.empty());
}

TEST_F(SlotRandomTest, WeightsFillOnceSoAWindowOpenedAgainDoesNotDoubleThem) {
    EXPECT_TRUE(SlotRandom::isReady);
    const float top = SlotRandom::top;
    // The fixture has already fed all eight weights, so this one must change neither the number of
    // entries nor their sum.
    SlotRandom::AddCase(SLOT_RESULT::SPIN3, 5.0f);
    EXPECT_EQ(SlotRandom::info.size(), 8u);
    EXPECT_FLOAT_EQ(SlotRandom::top, top);
    EXPECT_NEAR(top, 1.0f, 1e-5f);
}

TEST_F(SlotRandomTest, ADrawFallsIntoTheClassItLandsIn) {
    const float top = SlotRandom::top;
    struct DrawCase {
        const char* label;
        float r;
        SLOT_RESULT expected;
    };
    // A class includes its upper boundary: 0.01 still belongs to the first, and the next float
    // above it to the second. Draws at or past the top end in the last class.
    for (const DrawCase& c : {
             DrawCase{"bottom", 0.0f, SLOT_RESULT::SPIN3},
             DrawCase{"exactly on the first boundary", 0.01f, SLOT_RESULT::SPIN3},
             DrawCase{"just above it", std::nextafter(0.01f, 1.0f), SLOT_RESULT::CHEST3},
             DrawCase{"in the middle of BAG1", 0.3f, SLOT_RESULT::BAG1},
             DrawCase{"top", top, SLOT_RESULT::COIN1},
             // Rounding can leave a draw beyond every weight: it still gets a class.
             DrawCase{"beyond every weight", top + 0.01f, SLOT_RESULT::COIN1},
         }) {
        EXPECT_EQ(SlotRandom::ClassOf(c.r), c.expected) << c.label;
    }
}

TEST_F(SlotRandomTest, ADrawBeyondTheWeightsClampsToTheLastClassThatHasOne) {
    SlotRandom::Reset();
    // The same class is passed each time, yet the answer below is CHEST3, so position in the table
    // decides. The third weight is zero, and a draw of 2.0 falls back to the second entry, the
    // last with any weight.
    for (float weight : {0.5f, 0.5f, 0.0f}) SlotRandom::AddCase(SLOT_RESULT::SPIN3, weight);
    EXPECT_EQ(SlotRandom::ClassOf(2.0f), SLOT_RESULT::CHEST3);
    SlotRandom::Reset();
    EXPECT_EQ(SlotRandom::ClassOf(0.0f), SLOT_RESULT::COIN1);  // no weights at all
}

TEST_F(SlotRandomTest, HundredThousandSeededDrawsFollowTheWeights) {
    Engine::Random::InitState(2026);
    constexpr int draws = 100000;
    std::array<int, SlotRandom::RESULT_COUNT> counts{};
    for (int i = 0; i < draws; ++i) ++counts[static_cast<std::size_t>(SlotRandom::GetRandomRawResult())];
    for (std::size_t i = 0; i < counts.size(); ++i) {
        const double p = Config::SLOT_ENGINE_CONFIG[i];
        // The spread of a share over n draws is sqrt(p(1 - p) / n). For p = 0.01 and 100000 draws
        // that is about 0.0003, so the tolerance is about 0.0016. The fixed seed makes the outcome
        // repeatable.
        const double tolerance = 5 * std::sqrt(p * (1 - p) / draws);  // five standard deviations
        EXPECT_NEAR(static_cast<double>(counts[i]) / draws, p, tolerance) << "class " << i;
    }
}

// Every result a class can produce reads back as that class's prize.
TEST_F(SlotRandomTest, EveryGeneratedResultPaysItsClassPrize) {
    struct ClassCase {
        SLOT_RESULT result;
        int32_t money, spins, chests;
    };
    Engine::Random::InitState(7);
    for (const ClassCase& c : {ClassCase{SLOT_RESULT::SPIN3, 0, 10, 0}, ClassCase{SLOT_RESULT::CHEST3, 0, 0, 1},
                               ClassCase{SLOT_RESULT::BAG3, 60000, 0, 0}, ClassCase{SLOT_RESULT::BAG2, 10000, 0, 0},
                               ClassCase{SLOT_RESULT::BAG1, 5000, 0, 0}, ClassCase{SLOT_RESULT::COIN3, 20000, 0, 0},
                               ClassCase{SLOT_RESULT::COIN2, 4000, 0, 0}, ClassCase{SLOT_RESULT::COIN1, 2000, 0, 0}}) {
        // A mixed class picks among 6 or 12 triples, so one draw would prove little; fifty reach
        // many of them.
        for (int draw = 0; draw < 50; ++draw) {
            const std::vector<int32_t> set = SlotRandom::GenerateSet(c.result);
            SCOPED_TRACE(::testing::Message() << "class " << static_cast<int>(c.result) << " gave " << set[0]
                                              << set[1] << set[2]);
            ASSERT_EQ(set.size(), 5u);
            // The money and spin entries are still zero at this stage; the prize is worked out
            // from the three symbols alone.
            EXPECT_EQ(set[3], 0);
            EXPECT_EQ(set[4], 0);
            const std::vector<std::string> texts = SlotMachineControl::ConvertResult(set);
            EXPECT_EQ(SlotMachineControl::GetMoneyReward(texts), c.money);
            EXPECT_EQ(SlotMachineControl::GetPinReward(texts), c.spins);
            EXPECT_EQ(SlotMachineControl::GetChestReward(texts), c.chests);
        }
    }
}

TEST_F(SlotRandomTest, WithoutItsSetsAMixedClassStillGivesFiveEntries) {
    SlotRandom::Clean();
    // An empty set must not be indexed, so the result is five zeros, which keeps the length
    // callers rely on. A class of three equal symbols needs no set and still gives its triple.
    EXPECT_EQ(SlotRandom::GenerateSet(SLOT_RESULT::BAG1), (std::vector<int32_t>(5, 0)));
    EXPECT_EQ(SlotRandom::GenerateSet(SLOT_RESULT::SPIN3), (std::vector<int32_t>{2, 2, 2, 0, 0}));
}

TEST_F(SlotRandomTest, ReadingALandedResult) {
    struct ReadCase {
        std::vector<int32_t> reels;
        std::vector<std::string> texts;
        int32_t money, spins, chests;
    };
    using Texts = std::vector<std::string>;
    // Each text is a count and a symbol: {0, 3, 3} reads as one 0 and two 3s, "1_0" and "2_3". The
    // single coin pays 2000, while two chests pay nothing because a chest needs all three reels.
    for (const ReadCase& c : {
             ReadCase{{0, 3, 3, 0, 0}, Texts{"1_0", "2_3"}, 2000, 0, 0},
             ReadCase{{2, 2, 2, 0, 0}, Texts{"3_2"}, 0, 10, 0},
             ReadCase{{1, 1, 2, 0, 0}, Texts{"2_1", "1_2"}, 10000, 0, 0},
             ReadCase{{3, 3, 3, 0, 0}, Texts{"3_3"}, 0, 0, 1},
             ReadCase{{0, 0, 0, 9, 9}, Texts{"3_0"}, 20000, 0, 0},  // money and spin slots are not reels
             ReadCase{{1, 1}, Texts{}, 0, 0, 0},                   // fewer entries than reels
             ReadCase{{}, Texts{}, 0, 0, 0},
         }) {
        const Texts texts = SlotMachineControl::ConvertResult(c.reels);
        EXPECT_EQ(texts, c.texts);
        EXPECT_EQ(SlotMachineControl::GetMoneyReward(texts), c.money);
        EXPECT_EQ(SlotMachineControl::GetPinReward(texts), c.spins);
        EXPECT_EQ(SlotMachineControl::GetChestReward(texts), c.chests);
    }
}

TEST_F(SlotRandomTest, ValueCountOfAMissingSetIsZero) {
    // A null set is accepted and counts as empty, so callers need no check of their own.
    EXPECT_EQ(SlotRandom::GetValueCount(nullptr, 2), 0);
    const std::vector<int32_t> set{2, 2, 1, 0, 0};
    EXPECT_EQ(SlotRandom::GetValueCount(&set, 2), 2);
}

}  // namespace
}  // namespace Vorlund::Brackwater
