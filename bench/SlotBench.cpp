#include <benchmark/benchmark.h>

#include <algorithm>

#include "bench/HeadlessGame.h"
#include "engine/core/World.h"
#include "framework/signals/GameSignals.h"
#include "framework/signals/Signals.h"
#include "game/economy/Row.h"
#include "game/economy/SlotMachineControl.h"
#include "game/profile/UserProfile.h"

using namespace Vorlund;

namespace {

using Bench::HeadlessGame;
using Brackwater::SlotMachineControl;

bool AllTurning(const SlotMachineControl& machine) {
    return std::all_of(machine.rows.begin(), machine.rows.end(),
                       [](const auto& row) { return row && !row->rowStopped; });
}

// One frame of the slot machine opened from home while its three reels turn: the whole game
// scene's update with the reels' routines, the machine's scheduled line and the popup's tweens.
// Between spins (landing, paying, the next pull) the clock is stopped.
void SlotSpinFrame(benchmark::State& state) {
    HeadlessGame game("Home");
    Stick::Signals::Get<Brackwater::OpenSlotCase>().Dispatch("Home_1");
    game.world->RunFor(1.0);
    SlotMachineControl* machine = nullptr;
    for (const auto& root : game.world->Roots())
        if (!root->IsDestroyed() && !machine) machine = root->GetComponent<SlotMachineControl>();
    if (!machine) {
        state.SkipWithError("the slot machine did not open");
        return;
    }
    Brackwater::UserProfile::SetSpin(1000000);
    int spins = 0;
    for (auto _ : state) {
        if (!AllTurning(*machine)) {
            state.PauseTiming();
            while (machine->isRotating) game.world->Tick(Engine::World::FIXED_STEP);
            machine->PressLever();
            machine->ReleaseLever();
            ++spins;
            state.ResumeTiming();
        }
        game.world->Tick(Engine::World::FIXED_STEP);
    }
    state.counters["spins"] = spins;
}

BENCHMARK(SlotSpinFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
