#pragma once
#include <array>
#include <cstdint>
#include <vector>

namespace Vorlund::Brackwater {

// Result classes of a spin, in the order of their weights.
enum class SLOT_RESULT : int32_t {
    SPIN3 = 0,
    CHEST3 = 1,
    BAG3 = 2,
    BAG2 = 3,
    BAG1 = 4,
    COIN3 = 5,
    COIN2 = 6,
    COIN1 = 7
};

// The slot machine's result generator. A spin is decided before the reels turn: a class is
// drawn by weight, then turned into the three symbols the reels must land on. The root
// controller builds the symbol sets when it wakes; the slot window feeds the weights.
class SlotRandom {
public:
    SlotRandom() = delete;

    using Triple = std::array<int32_t, 3>;
    static constexpr int32_t RESULT_COUNT = 8;  // values of SLOT_RESULT
    static constexpr std::size_t RESULT_SIZE = 5;  // three reels, then money and spins

    static inline int32_t COIN_VALUE = 0;
    static inline int32_t BAG_VALUE = 1;
    static inline int32_t SPIN_VALUE = 2;
    static inline int32_t CHEST_VALUE = 3;
    static inline int32_t MAX_INDEX = 3;

    // Weights in SLOT_RESULT order and their sum; full once every class has one.
    static inline std::vector<float> info;
    static inline float top = 0;
    static inline bool isReady = false;

    // Mixed results: never a coin beside a bag, never three equal symbols.
    static inline std::vector<Triple> bag1Set, bag2Set, coin1Set, coin2Set;
    // Three equal symbols, then the money and spin slots the window fills.
    static inline std::vector<int32_t> CHEST3, SPIN3, BAG3, COIN3;

    // Builds the fixed results and the four sets from the current symbol values.
    static void Init();
    static void Clean();

    // Appends the next class's weight (the class is the position, not `result`); ignored
    // once full, so a window opened again does not double them.
    static void AddCase(SLOT_RESULT result, float range);
    static void Reset();

    // A class drawn by weight; ties go to the lower class.
    static SLOT_RESULT GetRandomRawResult();
    // The five-entry result of a class: its symbols, then 0 money and 0 spins.
    static std::vector<int32_t> GenerateSet(SLOT_RESULT rawResult);
    static std::vector<int32_t> GetRandomResult();
    static int32_t GetValueCount(const std::vector<int32_t>* set, int32_t value);

    // The class a draw of `r` in [0, top] falls into.
    static SLOT_RESULT ClassOf(float r);
};

}  // namespace Vorlund::Brackwater
