#pragma once
#include <array>
#include <cstdint>
#include <vector>

namespace Vorlund::Brackwater {

// The slot machine's result generator: the symbol sets every mixed result is drawn from.
// The root controller builds them when it wakes and drops them when it goes.
class SlotRandom {
public:
    SlotRandom() = delete;

    using Triple = std::array<int32_t, 3>;

    static inline int32_t COIN_VALUE = 0;
    static inline int32_t BAG_VALUE = 1;
    static inline int32_t SPIN_VALUE = 2;
    static inline int32_t CHEST_VALUE = 3;
    static inline int32_t MAX_INDEX = 3;

    // Mixed results: never a coin beside a bag, never three equal symbols.
    static inline std::vector<Triple> bag1Set, bag2Set, coin1Set, coin2Set;
    // Three equal symbols, then the money and spin slots the window fills.
    static inline std::vector<int32_t> CHEST3, SPIN3, BAG3, COIN3;

    // Builds the fixed results and the four sets from the current symbol values.
    static void Init();
    static void Clean();
};

}  // namespace Vorlund::Brackwater
