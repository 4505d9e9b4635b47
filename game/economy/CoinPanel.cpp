/*
 * Keeps a balance label and a heart in step with two signals. OnEnable brings the label up to
 * date, and Start subscribes and records the heart's resting size. Balance changes go through
 * OnChangeMoney, which rolls the text from oldMoney to the new amount. `roll` identifies the
 * running roll, so that it can be stopped before the next one and on destruction.
 */
#include "game/economy/CoinPanel.h"

#include <string>

#include "engine/content/Binder.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/tween/Tween.h"
#include "framework/signals/GameSignals.h"
#include "framework/signals/Signals.h"
#include "game/economy/MoneyPool.h"
#include "game/flow/Config.h"
#include "game/profile/UserProfile.h"

namespace Vorlund::Brackwater {

using namespace Engine;
using Stick::Signals;

TOLLYBROOK_COMPONENT(CoinPanel);

void CoinPanel::Bind(Binder& b) {
    b.Field("moneyText", moneyText);
    b.Field("heartObject", heartObject);
}

void CoinPanel::OnEnable() {
    const int32_t money = UserProfile::GetMoney();
    // Called before oldMoney is overwritten, so a change made while disabled still rolls: 500
    // shown last and 800 now counts from 500. The assignment after it covers the early return in
    // OnChangeMoney.
    OnChangeMoney(money);
    oldMoney = money;
}

void CoinPanel::Start() {
    Signals::Get<ChangeMoneySignal>().AddListener(this, &CoinPanel::OnChangeMoney);
    Signals::Get<ScaleTheHeart>().AddListener(this, &CoinPanel::OnScaleTheHeart);
    if (moneyText) moneyText->text = std::to_string(UserProfile::GetMoney());
    if (heartObject) heartScale = heartObject->transform.localScale;
}

void CoinPanel::OnDestroy() {
    Signals::Get<ChangeMoneySignal>().RemoveListener(this, &CoinPanel::OnChangeMoney);
    Signals::Get<ScaleTheHeart>().RemoveListener(this, &CoinPanel::OnScaleTheHeart);
    MoneyPool::StopSimulateText(roll);
}

void CoinPanel::OnChangeMoney(int32_t money) {
    Log::Info("on change money");
    if (!IsAlive() || !moneyText) return;
    moneyText->text = std::to_string(money);
    // A negative oldMoney skips the roll and leaves the plain number set above.
    if (oldMoney >= 0) {
        // A newer change takes over the counter, so two rolls never fight over the text.
        MoneyPool::StopSimulateText(roll);
        roll = MoneyPool::SimulateText(moneyText.Get(), oldMoney, money, Config::MONEY_SIMULATION_TIME, 0);
    }
    oldMoney = money;
}

void CoinPanel::OnScaleTheHeart() {
    if (!heartObject) return;
    // Back to its own size: shrinking to 1 / HEART_SCALE would leave the heart small for good.
    Tween::Kill(heartObject.Get());
    // Both legs aim at multiples of the stored heartScale, not of the current size, so overlapping
    // pulses do not add up: a heart of scale 1 goes to 1.2 and back to 1.
    Tween::Sequence()
        .Append(Tween::Scale(heartObject, heartScale * HEART_SCALE, HEART_PULSE_TIME))
        .Append(Tween::Scale(heartObject, heartScale, HEART_PULSE_TIME));
}

}  // namespace Vorlund::Brackwater
