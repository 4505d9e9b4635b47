#include <benchmark/benchmark.h>

#include "engine/content/TemplateLibrary.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/render/Renderer.h"
#include "engine/visual/Screen.h"

using namespace Vorlund::Engine;

namespace {

// One frame of the showcase scene (rigs, sprites, a fire, texts, a button) drawn by the
// software renderer at the reference size, after a second of play.
void BM_DrawFrame(benchmark::State& state) {
    Random::InitState(1);
    World world;
    Template* showcase = TemplateLibrary::Load("Showcase");
    if (!showcase || !showcase->Instantiate(world)) {
        state.SkipWithError("no Showcase template");
        return;
    }
    world.RunFor(1);
    OffscreenTarget target(Screen::Width(), Screen::Height());
    auto& renderer = world.System<Renderer>();
    renderer.SetTarget(target.Renderer(), target.Area());
    renderer.Draw();  // texts rendered once, as in every later frame
    for (auto _ : state) {
        renderer.Draw();
        benchmark::DoNotOptimize(target.Surface()->pixels);
    }
    state.counters["drawCalls"] = static_cast<double>(renderer.LastDrawCalls());
    renderer.Detach();
}
BENCHMARK(BM_DrawFrame)->Unit(benchmark::kMillisecond);

}  // namespace
