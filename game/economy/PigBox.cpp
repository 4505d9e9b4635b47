/*
 * Collects fails in the profile until a limit is reached, then trades the full count for a fixed
 * prize. OnTotalFailIncrement raises the stored count, and UpdateFailUI draws whatever the profile
 * holds, so several boxes can show one count. Claim empties the box at once and starts a timed
 * payout. Both that timer and OnDisable end in Pay, with isClaiming marking a prize still owed.
 */
#include "game/economy/PigBox.h"

#include <algorithm>
#include <memory>
#include <string>

#include "engine/content/Binder.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/tween/Tween.h"
#include "engine/visual/Text.h"
#include "framework/signals/GameSignals.h"
#include "framework/signals/Signals.h"
#include "framework/types/MoneyFlyingInfo.h"
#include "game/flow/Config.h"
#include "game/profile/UserProfile.h"
#include "services/analytics/GameAnalytics.h"

namespace Vorlund::Brackwater {

using Stick::Signals;

TOLLYBROOK_COMPONENT(PigBox);

void PigBox::Bind(Engine::Binder& b) {
    b.Field("failText", failText);
    b.Field("targetText", targetText);
    b.Field("progress", progress);
    b.Field("notify", notify);
    b.Field("countsFails", countsFails);
    b.Method("Claim", &PigBox::Claim);
}

void PigBox::Start() {
    targetMoney = PRIZE;
    // Whole thousands, with the rest cut off: 29000 shows as 29k.
    if (targetText) targetText->text = std::to_string(targetMoney / 1000) + "k";
    if (countsFails) Signals::Get<TotalFailIncrement>().AddListener(this, &PigBox::OnTotalFailIncrement);
    Signals::Get<UpdateFailCount>().AddListener(this, &PigBox::UpdateFailUI);
}

void PigBox::OnDestroy() {
    Signals::Get<TotalFailIncrement>().RemoveListener(this, &PigBox::OnTotalFailIncrement);
    Signals::Get<UpdateFailCount>().RemoveListener(this, &PigBox::UpdateFailUI);
}

void PigBox::OnEnable() { UpdateFailUI(); }

void PigBox::OnDisable() {
    // The box is already empty: the prize must not be lost when home closes during the wait.
    if (isClaiming) Pay();
}

void PigBox::UpdateFailUI() {
    // A stored count beyond the limit (a damaged store) shows as a full box, which it is.
    const int32_t count = std::min(UserProfile::GetPigFail(), Config::FAIL_PIG_LIMIT);
    if (Engine::SceneObject* bar = progress.Get()) {
        // Multiplying before the whole-number division matters: dividing first would give 0 for
        // every count below the limit.
        const float length = static_cast<float>(count * MAX_LENGTH / Config::FAIL_PIG_LIMIT);
        Engine::Tween::Scale(bar, Engine::Vector3{length, 1, 1}, FILL_TIME);
    }
    if (failText) failText->text = std::to_string(count) + "/" + std::to_string(Config::FAIL_PIG_LIMIT);
    if (notify) notify->SetActive(count == Config::FAIL_PIG_LIMIT);
}

void PigBox::OnTotalFailIncrement(int32_t) {
    const int32_t count = UserProfile::GetPigFail();
    // A full box stays at the limit, so fails beyond it are not saved up for the next box.
    if (count + 1 > Config::FAIL_PIG_LIMIT) return;
    UserProfile::SetPigFail(count + 1);
    UpdateFailUI();
}

void PigBox::Claim() {
    Signals::Get<PlaySoundAdditional>().Dispatch(SOUND_TYPE::BUTTON_CLICK);
    // The count alone is not enough here: new fails could fill the box again during the wait, and
    // a second claim must not overlap the first.
    if (isClaiming || UserProfile::GetPigFail() < Config::FAIL_PIG_LIMIT) return;
    // Marked before the count is cleared, so from here on OnDisable knows that a prize is owed.
    isClaiming = true;
    UserProfile::SetPigFail(0);
    UpdateFailUI();
    Signals::Get<MoneyFlyingEvent>().Dispatch(
        std::make_shared<const MoneyFlyingInfo>(Engine::Vector3{}, BURST_COINS, MOVING_STYLE::DOUBLE));
    StartRoutine(PayAfterDelay());
}

Engine::Routine PigBox::PayAfterDelay() {
    co_await Engine::Wait(PAYOUT_DELAY);
    Pay();
}

void PigBox::Pay() {
    // Cleared first, so a later OnDisable finds nothing left to pay.
    isClaiming = false;
    UserProfile::AddMoney(targetMoney);
    Analytics::GameAnalytics::Instance().LogEconomy(Analytics::MONEY_DIRECTION::EARN, Analytics::MONEY_TYPE::EARN_PIG,
                                                    targetMoney);
}

}  // namespace Vorlund::Brackwater
