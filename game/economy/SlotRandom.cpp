/*
 * Decides a spin in two steps: a weighted pick of a result class, then the symbols for that class.
 * Init sorts the mixed symbol triples into the sets PickFrom chooses from, while AddCase builds
 * the weight table ClassOf walks. Both are static state shared by all callers, so they must be
 * filled before GetRandomResult can draw from the full range of results.
 */
#include "game/economy/SlotRandom.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace Vorlund::Brackwater {

namespace {

std::vector<int32_t> Equal(int32_t symbol) { return {symbol, symbol, symbol, 0, 0}; }

// An empty set, as before Init or after Clean, gives five zeros instead of an index into nothing.
std::vector<int32_t> PickFrom(const std::vector<SlotRandom::Triple>& set) {
    if (set.empty()) return std::vector<int32_t>(SlotRandom::RESULT_SIZE, 0);
    const SlotRandom::Triple& triple = set[Engine::Random::Range(0, static_cast<int>(set.size()))];
    return {triple[0], triple[1], triple[2], 0, 0};
}

}  // namespace

void SlotRandom::Init() {
    // Clearing first lets Init run again without entering each mixed triple twice.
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
                // With symbol values 0 to 3 as in the header, {0, 2, 0} goes to coin2Set and {3,
                // 1, 2} to bag1Set; {2, 2, 3} has neither coin nor bag and joins no set.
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

void SlotRandom::AddCase(SLOT_RESULT, float range) {
    if (isReady) return;
    info.push_back(range);
    top += range;
    isReady = info.size() == static_cast<std::size_t>(RESULT_COUNT);
}

void SlotRandom::Reset() {
    info.clear();
    top = 0;
    isReady = false;
}

// Takes each weight off r until the remainder fits. With weights 10, 20 and 30, a draw of 25 is
// above 10 and leaves 15, which is within 20, so the class is 1.
SLOT_RESULT SlotRandom::ClassOf(float r) {
    for (std::size_t i = 0; i < info.size(); ++i) {
        if (r <= info[i]) return static_cast<SLOT_RESULT>(i);
        r -= info[i];
    }
    // Rounding of the summed weights can leave a draw at `top` beyond the last one: it
    // belongs to the last class that has weights, never to a class that does not exist.
    for (std::size_t i = info.size(); i > 0; --i)
        if (info[i - 1] > 0) return static_cast<SLOT_RESULT>(i - 1);
    // Reached only when no weight is positive, for example before the first AddCase.
    return SLOT_RESULT::COIN1;
}

SLOT_RESULT SlotRandom::GetRandomRawResult() { return ClassOf(Engine::Random::Range(0.0f, top)); }

std::vector<int32_t> SlotRandom::GenerateSet(SLOT_RESULT rawResult) {
    switch (rawResult) {
        // The size check covers a call before Init or after Clean, when the fixed results are
        // empty.
        case SLOT_RESULT::SPIN3: return SPIN3.size() == RESULT_SIZE ? SPIN3 : Equal(SPIN_VALUE);
        case SLOT_RESULT::CHEST3: return CHEST3.size() == RESULT_SIZE ? CHEST3 : Equal(CHEST_VALUE);
        case SLOT_RESULT::BAG3: return BAG3.size() == RESULT_SIZE ? BAG3 : Equal(BAG_VALUE);
        case SLOT_RESULT::COIN3: return COIN3.size() == RESULT_SIZE ? COIN3 : Equal(COIN_VALUE);
        case SLOT_RESULT::BAG2: return PickFrom(bag2Set);
        case SLOT_RESULT::BAG1: return PickFrom(bag1Set);
        case SLOT_RESULT::COIN2: return PickFrom(coin2Set);
        case SLOT_RESULT::COIN1: return PickFrom(coin1Set);
    }
    return std::vector<int32_t>(RESULT_SIZE, 0);
}

std::vector<int32_t> SlotRandom::GetRandomResult() {
    const SLOT_RESULT raw = GetRandomRawResult();
    Engine::Log::Info("Generate set 0 {}", static_cast<int32_t>(raw));
    std::vector<int32_t> result = GenerateSet(raw);
    Engine::Log::Info("Generate set 2= {}", fmt::join(result, ", "));
    return result;
}

int32_t SlotRandom::GetValueCount(const std::vector<int32_t>* set, int32_t value) {
    if (!set) return 0;
    return static_cast<int32_t>(std::count(set->begin(), set->end(), value));
}

}  // namespace Vorlund::Brackwater
