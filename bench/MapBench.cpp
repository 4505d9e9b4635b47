#include <benchmark/benchmark.h>

#include <string>

#include "bench/HeadlessGame.h"
#include "engine/core/World.h"
#include "framework/signals/GameSignals.h"
#include "framework/signals/Signals.h"
#include "game/economy/Map.h"
#include "game/economy/MapItem.h"
#include "game/profile/UserProfile.h"

using namespace Vorlund;

namespace {

using Bench::HeadlessGame;
using Brackwater::UserProfile;

// The chapter map opened from the first cell's board with every chapter of the story reached:
// the popup is made from its template, every chapter gets its status and path, and the first
// frame plays. Closing it again is not measured.
void OpenMap(benchmark::State& state) {
    HeadlessGame game("C0");
    if (game.CurrentWindow() != "C0") {
        state.SkipWithError("the first case window did not open");
        return;
    }
    Brackwater::Map* map = nullptr;
    auto open = [&] {
        Stick::Signals::Get<Brackwater::OpenMap>().Dispatch("C0");
        game.world->Tick(Engine::World::FIXED_STEP);
        map = nullptr;
        for (const auto& root : game.world->Roots())
            if (root->name == "Map" && !root->IsDestroyed()) map = root->GetComponent<Brackwater::Map>();
    };
    auto close = [&] {
        Stick::Signals::Get<Brackwater::CloseMap>().Dispatch();
        game.world->Tick(Engine::World::FIXED_STEP);
    };
    open();
    if (!map) {
        state.SkipWithError("the map did not open");
        return;
    }
    for (auto& item : map->mapItems) UserProfile::Unlock(item->caseIndex);
    state.counters["chapters"] = static_cast<double>(map->mapItems.size());
    close();
    for (auto _ : state) {
        open();
        state.PauseTiming();
        benchmark::DoNotOptimize(map);
        close();
        state.ResumeTiming();
    }
}
BENCHMARK(OpenMap)->Unit(benchmark::kMicrosecond);

}  // namespace
