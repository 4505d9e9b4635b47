#include "game/economy/SlotRandom.h"

#include <algorithm>

namespace Vorlund::Brackwater {

namespace {

std::vector<int32_t> Equal(int32_t symbol) { return {symbol, symbol, symbol, 0, 0}; }

}  // namespace

void SlotRandom::Init() {
    Clean();
    CHEST3 = Equal(CHEST_VALUE);
    SPIN3 = Equal(SPIN_VALUE);
    BAG3 = Equal(BAG_VALUE);
    COIN3 = Equal(COIN_VALUE);
    for (int32_t i = 0; i <= MAX_INDEX; ++i) {
        for (int32_t j = 0; j <= MAX_INDEX; ++j) {
            for (int32_t k = 0; k <= MAX_INDEX; ++k) {
                const Triple triple{i, j, k};
                if (i == j && j == k) continue;
                const auto coins = std::count(triple.begin(), triple.end(), COIN_VALUE);
                const auto bags = std::count(triple.begin(), triple.end(), BAG_VALUE);
                if (coins > 0 && bags > 0) continue;
                if (coins == 2) coin2Set.push_back(triple);
                else if (coins == 1) coin1Set.push_back(triple);
                else if (bags == 2) bag2Set.push_back(triple);
                else if (bags == 1) bag1Set.push_back(triple);
            }
        }
    }
}

void SlotRandom::Clean() {
    for (auto* set : {&bag1Set, &bag2Set, &coin1Set, &coin2Set}) set->clear();
    for (auto* fixed : {&CHEST3, &SPIN3, &BAG3, &COIN3}) fixed->clear();
}

}  // namespace Vorlund::Brackwater
