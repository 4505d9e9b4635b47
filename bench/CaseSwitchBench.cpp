#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "bench/HeadlessGame.h"
#include "engine/content/TemplateLibrary.h"
#include "framework/navigation/Navigator.h"
#include "framework/signals/GameSignals.h"
#include "framework/signals/Signals.h"
#include "game/flow/NextCases.h"

using namespace Vorlund;

namespace {

using Bench::HeadlessGame;

// How much of the templates the switch finds read:
// `CACHED`: both cases opened before; the switch goes back and forth between them, with no idle
//   moment between.
// `REVISIT`: both cases opened before, and the window shown a while: its idle moments have built
//   the copy of the case it leads to, and the window left is freed at the idle moment after the
//   switch (every later visit of a case as the player meets it).
// `FIRST_VISIT`: the player meets the next case for the first time going forward: it was read
//   ahead, as the window's idle moments read what its board and scripts lead to.
// `COLD`: the first switch of a session as the player meets it: the cache empty, start-up reads
//   the game scene, Home shows (its idle moments read the shared parts and the way in), the first
//   case opens and shows, then the player picks.
// `UNFORESEEN`: a first visit the game could not foresee: the shared parts read, the case's own
//   template read, parsed and checked in the switch (every first visit before reading ahead).
// `EMPTY_CACHE`: nothing read at all, not even the parts (the first switch before reading ahead).
enum class Visit { CACHED, REVISIT, FIRST_VISIT, COLD, UNFORESEEN, EMPTY_CACHE };

void GoTo(HeadlessGame& game, const std::string& window) {
    Stick::Signals::Get<Brackwater::GoToTheCase>().Dispatch(window);
    game.world->Tick(Engine::World::FIXED_STEP);
}

// The idle moments of a window's frames, until what they read ahead is read.
void IdleWhileShown(bool foresee) {
    const Engine::SceneObject* window = Stick::Navigator::CurrentWindow();
    Engine::TemplateLibrary::Expect(foresee && window ? Brackwater::NextCases::After(*window) : std::vector<std::string>{});
    while (!Engine::TemplateLibrary::ReadAhead(std::chrono::microseconds::max())) {
    }
}

// Untimed: the cache as `visit` finds it, `from` open.
void Prepare(HeadlessGame& game, const std::string& from, Visit visit) {
    game.world->FreeCollected();
    if (visit != Visit::REVISIT) Engine::TemplateLibrary::ClearCache();
    if (visit == Visit::COLD) {
        Engine::TemplateLibrary::Load("GameScene");
        Stick::Signals::Get<Brackwater::HomeSignal>().Dispatch();
        game.world->Tick(Engine::World::FIXED_STEP);
        IdleWhileShown(true);
    }
    GoTo(game, from);
    if (visit == Visit::EMPTY_CACHE) Engine::TemplateLibrary::ClearCache();
    else IdleWhileShown(visit != Visit::UNFORESEEN);
}

// One case switch as the game's root controller makes it, between two real case windows: the
// result panels hide, the case window and its popups close, the other case opens from its
// template and plays its first frame, at whose end the old window's objects are freed. The
// profile and analytics writes of the switch go to real files, as on a phone.
void CaseSwitch(benchmark::State& state, const char* from, const char* to, Visit visit) {
    HeadlessGame game(from);
    if (game.CurrentWindow() != from) {
        state.SkipWithError("the first case window did not open");
        return;
    }
    game.world->FreeAtIdle(visit == Visit::REVISIT);
    const std::string cases[] = {from, to};
    std::size_t next = 1;
    for (auto _ : state) {
        if (visit != Visit::CACHED) {
            state.PauseTiming();
            Prepare(game, from, visit);
            state.ResumeTiming();
            next = 1;
        }
        GoTo(game, cases[next]);
        benchmark::DoNotOptimize(Stick::Navigator::CurrentWindow());
        next = 1 - next;
    }
    if (game.CurrentWindow() != cases[1 - next]) state.SkipWithError("a switch did not open its case");
    state.counters["objects"] = static_cast<double>(game.world->ObjectCount());
    state.counters["cached"] = static_cast<double>(Engine::TemplateLibrary::CachedCount());
}

// The cell's first pick: its selection board to the lock scene.
BENCHMARK_CAPTURE(CaseSwitch, BoardToScene, "C0", "C1", Visit::CACHED)->Unit(benchmark::kMicrosecond);
// The tunnel jump: the cell's board to the old wing's board, the two biggest case windows.
BENCHMARK_CAPTURE(CaseSwitch, BoardToBoard, "C0", "0", Visit::CACHED)->Unit(benchmark::kMicrosecond);
// Two short scenes of the cell's roads.
BENCHMARK_CAPTURE(CaseSwitch, SceneToScene, "C1", "C6", Visit::CACHED)->Unit(benchmark::kMicrosecond);
// The same, each switch after the window was shown a while.
BENCHMARK_CAPTURE(CaseSwitch, BoardToSceneRevisit, "C0", "C1", Visit::REVISIT)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(CaseSwitch, SceneToSceneRevisit, "C1", "C6", Visit::REVISIT)->Unit(benchmark::kMicrosecond);
// First visits going forward: the lift hall's board to the lift car's, the sink's scene to the
// drain's crawl, the cell's board to the lock scene.
BENCHMARK_CAPTURE(CaseSwitch, BoardToBoardFirstVisit, "C7", "C9", Visit::FIRST_VISIT)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(CaseSwitch, SceneToSceneFirstVisit, "C6", "C6.0", Visit::FIRST_VISIT)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(CaseSwitch, BoardToSceneFirstVisit, "C0", "C1", Visit::FIRST_VISIT)->Unit(benchmark::kMicrosecond);
// The first pick of a session, after start-up and Home.
BENCHMARK_CAPTURE(CaseSwitch, BoardToSceneCold, "C0", "C1", Visit::COLD)->Unit(benchmark::kMicrosecond);
// For comparison, the same first visits unforeseen, and the first switch into an empty cache.
BENCHMARK_CAPTURE(CaseSwitch, BoardToBoardUnforeseen, "C7", "C9", Visit::UNFORESEEN)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(CaseSwitch, SceneToSceneUnforeseen, "C6", "C6.0", Visit::UNFORESEEN)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(CaseSwitch, TunnelJumpUnforeseen, "C0", "0", Visit::UNFORESEEN)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(CaseSwitch, BoardToSceneEmptyCache, "C0", "C1", Visit::EMPTY_CACHE)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(CaseSwitch, TunnelJumpEmptyCache, "C0", "0", Visit::EMPTY_CACHE)->Unit(benchmark::kMicrosecond);

}  // namespace
