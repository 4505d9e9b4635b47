#include <benchmark/benchmark.h>

#include "engine/content/TemplateLibrary.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/render/Renderer.h"
#include "engine/visual/Screen.h"

using namespace Vorlund::Engine;

namespace {

// A window drawn by the software renderer at the reference size, after a second of play.
// `moving`: the world steps a frame before each drawing (not timed), which draws what changed;
// otherwise the same frame is drawn whole again and again.
void DrawWindow(benchmark::State& state, const char* name, bool moving) {
    Random::InitState(1);
    World world;
    Template* window = TemplateLibrary::Load(name);
    if (!window || !window->Instantiate(world)) {
        state.SkipWithError("no such template");
        return;
    }
    world.RunFor(1);
    OffscreenTarget target(Screen::Width(), Screen::Height());
    Renderer renderer(world);  // not the world's: its steps do not draw
    renderer.SetTarget(target.Renderer(), target.Area(), target.Surface());
    renderer.Draw();  // texts rendered once, as in every later frame
    double changed = 0;
    for (auto _ : state) {
        if (moving) {
            state.PauseTiming();
            world.Tick(World::FIXED_STEP);
            state.ResumeTiming();
            renderer.Draw();
            changed += static_cast<double>(renderer.LastChanged().w) * renderer.LastChanged().h;
        } else {
            renderer.Redraw();
        }
        benchmark::DoNotOptimize(target.Surface()->pixels);
    }
    state.counters["drawCalls"] = static_cast<double>(renderer.LastDrawCalls());
    if (moving)
        state.counters["changedShare"] =
            changed / static_cast<double>(state.iterations()) / (Screen::Width() * static_cast<double>(Screen::Height()));
    renderer.Detach();
}
// The showcase: rigs, sprites, a fire, texts, a button.
void BM_DrawFrame(benchmark::State& state) { DrawWindow(state, "Showcase", true); }
BENCHMARK(BM_DrawFrame)->Unit(benchmark::kMillisecond);
void BM_DrawWholeFrame(benchmark::State& state) { DrawWindow(state, "Showcase", false); }
BENCHMARK(BM_DrawWholeFrame)->Unit(benchmark::kMillisecond);

// Home: a brick scene under the interface kit's shapes, icons and lettering.
void BM_DrawHomeFrame(benchmark::State& state) { DrawWindow(state, "Home", true); }
BENCHMARK(BM_DrawHomeFrame)->Unit(benchmark::kMillisecond);

}  // namespace
