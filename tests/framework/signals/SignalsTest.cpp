/*
 * Checks that Signals::Get gives one shared instance per signal type, so callers that never meet
 * use the same listener list.
 */
#include "framework/signals/Signals.h"

#include <gtest/gtest.h>

#include "framework/signals/GameSignals.h"

namespace Vorlund::Brackwater {
namespace {

using Stick::Signals;

struct Wallet {
    int money = -1;
    int spins = -1;
    void OnMoney(int32_t value) { money = value; }
    void OnSpins(int32_t value) { spins = value; }
};

TEST(SignalsTest, OneInstancePerSignalTypeEvenWithTheSamePayload) {
    Wallet wallet;
    auto& money = Signals::Get<ChangeMoneySignal>();
    money.AddListener(&wallet, &Wallet::OnMoney);
    // Both signals carry an int32_t; if the payload alone chose the instance, the dispatch of 4
    // would reach OnSpins too.
    Signals::Get<ChangePinSignal>().AddListener(&wallet, &Wallet::OnSpins);

    EXPECT_EQ(&Signals::Get<ChangeMoneySignal>(), &money);
    EXPECT_NE(static_cast<void*>(&Signals::Get<ChangePinSignal>()), static_cast<void*>(&money));

    Signals::Get<ChangeMoneySignal>().Dispatch(4);
    EXPECT_EQ(wallet.money, 4);
    EXPECT_EQ(wallet.spins, -1);

    // The signals outlive this case but wallet does not, so its listeners must go first.
    Signals::Get<ChangeMoneySignal>().RemoveListener(&wallet, &Wallet::OnMoney);
    Signals::Get<ChangePinSignal>().RemoveListener(&wallet, &Wallet::OnSpins);
    EXPECT_EQ(Signals::Get<ChangeMoneySignal>().ListenerCount(), 0);
}

}  // namespace
}  // namespace Vorlund::Brackwater
