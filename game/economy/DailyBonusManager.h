#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "game/economy/RewardEntity.h"
#include "game/profile/LocalDateTime.h"

namespace Vorlund::Brackwater {

// Decides whether today's step of the five-day gift series is due, opens the "DailyBonus"
// popup for it and pays it when claimed. Days begin at 08:00 local time; steps only move on
// (missed days give just the next step; after the fifth there are no more).
class DailyBonusManager final : public Engine::Component {
public:
    static inline const std::string DAILY_BONUS_PANEL_NAME = "DailyBonus";
    static constexpr int32_t HOUR_CHECK_DAILY_BONUS = 8;
    static constexpr int32_t REWARD_DAY_NUM_UNKNOWN = -99;
    static constexpr int32_t BOUGHT_ITEM_MONEY_THRESHOLD = 1450000;
    static constexpr int32_t MONEY_COINS = 6;
    static constexpr float MONEY_DELAY = 1.0f;  // the coins fly first
    static constexpr std::array<RewardEntity, 5> DAILY_BONUS_MASTER_DATA{{
        {RewardEntity::REWARD_TYPE_SPIN, 10},
        {RewardEntity::REWARD_TYPE_MONEY, 150000},
        {RewardEntity::REWARD_TYPE_MONEY, 300000},
        {RewardEntity::REWARD_TYPE_SPIN, 100},
        {RewardEntity::REWARD_TYPE_UNLOCK_ALL_ITEMS, 10},
    }};

    int32_t currentRewardNum = REWARD_DAY_NUM_UNKNOWN;  // the step offered now

    // Sets currentRewardNum to the step offered now; the very first check only records itself.
    bool IsDailyBonusAvailable();
    static bool IsTimingEligible(LocalDateTime now);
    // No claim yet, or the last one lies before today's 08:00.
    static bool IsNewDaySinceLastCheckingTime(LocalDateTime now);
    static bool IsLastDayRewardEligible();

    void OnClaimDailyBonus();

    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    // Today's 08:00, in the stored encoding.
    static int32_t DayStartSeconds(LocalDateTime now);
    Engine::Routine InitPanelNextFrame(int32_t step);
    Engine::Routine PayMoneyLater();
    void PayPendingMoney();

    int32_t pendingMoney = 0;  // claimed money whose coins are still flying
};

}  // namespace Vorlund::Brackwater
