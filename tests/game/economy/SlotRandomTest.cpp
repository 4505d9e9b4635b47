#include "game/economy/SlotRandom.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace Vorlund::Brackwater {
namespace {

using Triple = SlotRandom::Triple;

int Count(const Triple& triple, int32_t symbol) {
    return static_cast<int>(std::count(triple.begin(), triple.end(), symbol));
}

TEST(SlotRandomTest, InitSortsEveryMixedTripleIntoOneSet) {
    SlotRandom::Init();
    struct SetCase {
        const char* name;
        const std::vector<Triple>& set;
        std::size_t size;
        int32_t symbol;
        int count;
    };
    const SetCase sets[] = {{"two coins", SlotRandom::coin2Set, 6, SlotRandom::COIN_VALUE, 2},
                            {"one coin", SlotRandom::coin1Set, 12, SlotRandom::COIN_VALUE, 1},
                            {"two bags", SlotRandom::bag2Set, 6, SlotRandom::BAG_VALUE, 2},
                            {"one bag", SlotRandom::bag1Set, 12, SlotRandom::BAG_VALUE, 1}};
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

}  // namespace
}  // namespace Vorlund::Brackwater
