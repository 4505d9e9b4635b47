#include <benchmark/benchmark.h>

#include "engine/content/TemplateLibrary.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/render/Renderer.h"
#include "engine/visual/Screen.h"

using namespace Vorlund::Engine;

namespace {

// One frame of a window drawn by the software renderer at the reference size, after a
// second of play.
void DrawWindow(benchmark::State& state, const char* name) {
    Random::InitState(1);
    World world;
    Template* window = TemplateLibrary::Load(name);
    if (!window || !window->Instantiate(world)) {
        state.SkipWithError("no such template");
        return;
    }
    world.RunFor(1);
    OffscreenTarget target(Screen::Width(), Screen::Height());
    auto& renderer = world.System<Renderer>();
    renderer.SetTarget(target.Renderer(), target.Area(), target.Surface());
    renderer.Draw();  // texts rendered once, as in every later frame
    for (auto _ : state) {
        renderer.Draw();
        benchmark::DoNotOptimize(target.Surface()->pixels);
    }
    state.counters["drawCalls"] = static_cast<double>(renderer.LastDrawCalls());
    renderer.Detach();
}
// The showcase: rigs, sprites, a fire, texts, a button.
void BM_DrawFrame(benchmark::State& state) { DrawWindow(state, "Showcase"); }
BENCHMARK(BM_DrawFrame)->Unit(benchmark::kMillisecond);

// Home: a brick scene under the interface kit's shapes, icons and lettering.
void BM_DrawHomeFrame(benchmark::State& state) { DrawWindow(state, "Home"); }
BENCHMARK(BM_DrawHomeFrame)->Unit(benchmark::kMillisecond);

}  // namespace
