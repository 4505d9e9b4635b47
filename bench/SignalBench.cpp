/*
 * Measures what a signal costs: a dispatch to one listener, a dispatch to ten, and the registry
 * lookup alone. The listeners live on the benchmark's stack while the signals are reached through
 * static calls, so each benchmark that adds listeners removes them before it returns.
 */
#include <benchmark/benchmark.h>

#include <array>

#include "framework/signals/GameSignals.h"
#include "framework/signals/Signals.h"

namespace {

using Vorlund::Brackwater::ChangeMoneySignal;
using Vorlund::Brackwater::PlaySound;
using Vorlund::Stick::Signals;

struct CoinPanel {
    int32_t balance = 0;
    void OnChangeMoney(int32_t money) { balance += money; }
};

// As the game dispatches: the registry is asked on every dispatch.
void BM_SignalDispatchOneListener(benchmark::State& state) {
    CoinPanel panel;
    Signals::Get<ChangeMoneySignal>().AddListener(&panel, &CoinPanel::OnChangeMoney);
    int32_t money = 0;
    for (auto _ : state) {
        Signals::Get<ChangeMoneySignal>().Dispatch(++money);
        benchmark::DoNotOptimize(panel.balance);
    }
    // Left in place, the listener would point at a dead panel and still be registered when the
    // benchmark function is next run.
    Signals::Get<ChangeMoneySignal>().RemoveListener(&panel, &CoinPanel::OnChangeMoney);
}
BENCHMARK(BM_SignalDispatchOneListener);

void BM_SignalDispatchTenListeners(benchmark::State& state) {
    std::array<CoinPanel, 10> panels;
    for (auto& panel : panels) Signals::Get<ChangeMoneySignal>().AddListener(&panel, &CoinPanel::OnChangeMoney);
    int32_t money = 0;
    for (auto _ : state) {
        Signals::Get<ChangeMoneySignal>().Dispatch(++money);
        benchmark::DoNotOptimize(panels[9].balance);
    }
    for (auto& panel : panels) Signals::Get<ChangeMoneySignal>().RemoveListener(&panel, &CoinPanel::OnChangeMoney);
}
BENCHMARK(BM_SignalDispatchTenListeners);

// Nothing is dispatched here, so this shows the share of the lookup in the dispatch timings above.
void BM_SignalGet(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(&Signals::Get<PlaySound>());
    }
}
BENCHMARK(BM_SignalGet);

}  // namespace
