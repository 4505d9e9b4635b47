/*
 * Offers one gift step at a time and pays it when the claim signal arrives. Start asks
 * IsDailyBonusAvailable, which leaves the offered step in currentRewardNum, then opens the popup,
 * schedules the step to be sent to it and subscribes to claims. OnClaimDailyBonus pays by reward
 * type, announces the step and stores the time and step that the next check reads. Money waits in
 * pendingMoney until the delay ends or the component is disabled, whichever comes first.
 */
#include "game/economy/DailyBonusManager.h"

#include <memory>

#include "engine/content/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "framework/navigation/Navigator.h"
#include "framework/signals/GameSignals.h"
#include "framework/signals/Signals.h"
#include "game/profile/UserProfile.h"
#include "services/analytics/GameAnalytics.h"

namespace Vorlund::Brackwater {

using namespace Engine;
using Stick::Signals;

TOLLYBROOK_COMPONENT(DailyBonusManager);

// True from 08:00 to 23:59. Between midnight and 07:59 nothing is offered, even when a step is
// due.
bool DailyBonusManager::IsTimingEligible(LocalDateTime now) { return now.ToFields().hour > HOUR_CHECK_DAILY_BONUS - 1; }

int32_t DailyBonusManager::DayStartSeconds(LocalDateTime now) {
    LocalDateTime::Fields today = now.ToFields();
    today.hour = HOUR_CHECK_DAILY_BONUS;
    today.minute = 0;
    today.second = 0;
    return LocalDateTime::FromFields(today).StoredSeconds();
}

// A stored 0 counts as no claim. A claim at 21:00 yesterday lies before today's 08:00 and allows a
// new step; one at 09:00 today does not. Both sides must use the StoredSeconds encoding to be
// comparable.
bool DailyBonusManager::IsNewDaySinceLastCheckingTime(LocalDateTime now) {
    const int32_t last = UserProfile::GetLastTimeCheckDailyBonus();
    return last == 0 || last < DayStartSeconds(now);
}

bool DailyBonusManager::IsLastDayRewardEligible() {
    return UserProfile::GetBoughtItemMoney() > BOUGHT_ITEM_MONEY_THRESHOLD - 1;
}

bool DailyBonusManager::IsDailyBonusAvailable() {
    // Cleared first, so that every early return below leaves no offer standing.
    currentRewardNum = REWARD_DAY_NUM_UNKNOWN;
    if (UserProfile::IsFirstTimeCheckDailyBonus()) {
        UserProfile::SetFirstTimeCheckDailyBonusIsOver();
        return false;
    }
    const LocalDateTime now = LocalDateTime::Now();
    if (!IsTimingEligible(now)) return false;
    const int32_t last = UserProfile::GetLastRewardedDayNum();
    if (last > 0 && !IsNewDaySinceLastCheckingTime(now)) return false;
    const int32_t next = last + 1;
    const auto steps = static_cast<int32_t>(DAILY_BONUS_MASTER_DATA.size());
    // After step 4, next is 5 and also needs the bought-item threshold; until that is met the
    // check fails and the stored step stays at 4. After step 5, next is 6, which is past the end
    // of the table.
    if (next < 1 || next > steps || (next == steps && !IsLastDayRewardEligible())) return false;
    currentRewardNum = next;
    return true;
}

void DailyBonusManager::Start() {
    if (!IsDailyBonusAvailable()) return;
    Log::Info("daily bonus day = {}", currentRewardNum);
    Stick::Navigator::OpenPopup(DAILY_BONUS_PANEL_NAME);
    StartRoutine(InitPanelNextFrame(currentRewardNum));
    Signals::Get<ClaimDailyBonusSignal>().AddListener(this, &DailyBonusManager::OnClaimDailyBonus);
}

// The popup's components listen from their start, which comes with the next frame.
Routine DailyBonusManager::InitPanelNextFrame(int32_t step) {
    co_await NextFrame();
    Signals::Get<InitDailyBonusPanelSignal>().Dispatch(step);
}

void DailyBonusManager::OnClaimDailyBonus() {
    const auto steps = static_cast<int32_t>(DAILY_BONUS_MASTER_DATA.size());
    // REWARD_DAY_NUM_UNKNOWN is -99, so this range check also rejects a claim when nothing is on
    // offer.
    if (currentRewardNum < 1 || currentRewardNum > steps) return;
    const int32_t step = currentRewardNum;
    // One payment per offer, however often the button is tapped.
    currentRewardNum = REWARD_DAY_NUM_UNKNOWN;
    // Steps count from 1 and the table from 0: step 2 reads entry 1, which is 150000 money.
    const RewardEntity& reward = DAILY_BONUS_MASTER_DATA[static_cast<std::size_t>(step - 1)];
    switch (reward.Type) {
        case RewardEntity::REWARD_TYPE_UNLOCK_ALL_ITEMS:
            UserProfile::SetUnlockAllItems();
            break;
        case RewardEntity::REWARD_TYPE_SPIN:
            UserProfile::AddSpin(reward.RewardNum, false);
            break;
        case RewardEntity::REWARD_TYPE_MONEY:
            Signals::Get<MoneyFlyingEvent>().Dispatch(
                std::make_shared<const MoneyFlyingInfo>(Vector3{}, MONEY_COINS, MOVING_STYLE::DOUBLE));
            pendingMoney += reward.RewardNum;
            // A result of 0 is taken to mean that the routine did not start, so the money is paid
            // at once instead of waiting for it.
            if (StartRoutine(PayMoneyLater()) == 0) PayPendingMoney();
            Analytics::GameAnalytics::Instance().LogEconomy(Analytics::MONEY_DIRECTION::EARN,
                                                            Analytics::MONEY_TYPE::EARN_DAILY_BONUS, reward.RewardNum);
            break;
        default:
            break;
    }
    Signals::Get<DailyBonusRewardSignal>().Dispatch(step);
    // Both values are needed by the next check: the time holds it back until the next 08:00, and
    // the step decides which gift follows.
    UserProfile::SetLastTimeCheckDailyBonus(LocalDateTime::Now().StoredSeconds());
    UserProfile::SetLastRewardedDayNum(step);
    Analytics::GameAnalytics::Instance().LogDailyBonus(step);
}

Routine DailyBonusManager::PayMoneyLater() {
    co_await Wait(MONEY_DELAY);
    PayPendingMoney();
}

// Both the delayed routine and OnDisable end up here. The amount is zeroed before it is paid, so
// the second caller finds nothing left and the money is added once.
void DailyBonusManager::PayPendingMoney() {
    if (pendingMoney <= 0) return;
    const int32_t money = pendingMoney;
    pendingMoney = 0;
    UserProfile::AddMoney(money);
}

// Leaving the screen while the coins fly must not lose the gift.
void DailyBonusManager::OnDisable() { PayPendingMoney(); }

void DailyBonusManager::OnDestroy() {
    Signals::Get<ClaimDailyBonusSignal>().RemoveListener(this, &DailyBonusManager::OnClaimDailyBonus);
}

}  // namespace Vorlund::Brackwater
