#include <benchmark/benchmark.h>

#include <string>

#include "bench/HeadlessGame.h"
#include "engine/content/TemplateLibrary.h"
#include "framework/navigation/Navigator.h"
#include "framework/signals/GameSignals.h"
#include "framework/signals/Signals.h"

using namespace Vorlund;

namespace {

using Bench::HeadlessGame;

// One case switch as the game's root controller makes it, between two real case windows in
// turn: the result panels hide, the case window and its popups close, the other case opens
// from its template and plays its first frame, at whose end the old window's objects are freed.
// The profile and analytics writes of the switch go to real files, as on a phone.
// A first visit reads the case from disk: `FIRST_VISIT` with the parts it shares warm, as a player
// going forward finds them after any earlier case, `COLD` with every part read as well, as for
// the first case of a session.
enum class Visit { CACHED, FIRST_VISIT, COLD };

void CaseSwitch(benchmark::State& state, const char* from, const char* to, Visit visit) {
    HeadlessGame game(from);
    if (game.CurrentWindow() != from) {
        state.SkipWithError("the first case window did not open");
        return;
    }
    const std::string cases[] = {from, to};
    std::size_t next = 1;
    for (auto _ : state) {
        if (visit != Visit::CACHED) {
            state.PauseTiming();
            Engine::TemplateLibrary::ClearCache();
            // The case left behind shares the parts: opening it warms them, not the next case.
            if (visit == Visit::FIRST_VISIT) Engine::TemplateLibrary::Load(Stick::Navigator::RESOURCE_PATH + cases[1 - next]);
            state.ResumeTiming();
        }
        Stick::Signals::Get<Brackwater::GoToTheCase>().Dispatch(cases[next]);
        game.world->Tick(Engine::World::FIXED_STEP);
        benchmark::DoNotOptimize(Stick::Navigator::CurrentWindow());
        next = 1 - next;
    }
    if (game.CurrentWindow() != cases[1 - next]) state.SkipWithError("a switch did not open its case");
    state.counters["objects"] = static_cast<double>(game.world->ObjectCount());
}

// The cell's first pick: its selection board to the lock scene.
BENCHMARK_CAPTURE(CaseSwitch, BoardToScene, "C0", "C1", Visit::CACHED)->Unit(benchmark::kMicrosecond);
// The tunnel jump: the cell's board to the old wing's board, the two biggest case windows.
BENCHMARK_CAPTURE(CaseSwitch, BoardToBoard, "C0", "0", Visit::CACHED)->Unit(benchmark::kMicrosecond);
// Two short scenes of the cell's roads.
BENCHMARK_CAPTURE(CaseSwitch, SceneToScene, "C1", "C6", Visit::CACHED)->Unit(benchmark::kMicrosecond);
// First visits, as a player meets each case going forward: the case's template is read, parsed
// and checked from its file as well.
BENCHMARK_CAPTURE(CaseSwitch, BoardToBoardFirstVisit, "C0", "0", Visit::FIRST_VISIT)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(CaseSwitch, SceneToSceneFirstVisit, "C1", "C6", Visit::FIRST_VISIT)->Unit(benchmark::kMicrosecond);
// The first case of a session: its parts are read from their files too.
BENCHMARK_CAPTURE(CaseSwitch, BoardToBoardCold, "C0", "0", Visit::COLD)->Unit(benchmark::kMicrosecond);

}  // namespace
