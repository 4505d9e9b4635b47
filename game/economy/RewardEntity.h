#pragma once
#include <cstdint>

namespace Vorlund::Brackwater {

// One step of the daily bonus series: what it pays and how much.
class RewardEntity {
public:
    static constexpr int32_t REWARD_TYPE_MONEY = 100;
    static constexpr int32_t REWARD_TYPE_SPIN = 101;
    static constexpr int32_t REWARD_TYPE_UNLOCK_ALL_ITEMS = 102;  // the amount is not used

    constexpr RewardEntity(int32_t type, int32_t rewardNum) : Type(type), RewardNum(rewardNum) {}

    const int32_t Type;
    const int32_t RewardNum;
};

}  // namespace Vorlund::Brackwater
