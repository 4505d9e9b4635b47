/*
 * Times a template's full round trip: instantiate, destroy, collect. The template is loaded once
 * before the loop, so reading the fixture is not counted.
 */
#include <benchmark/benchmark.h>

#include "engine/content/Binder.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/content/TemplateLibrary.h"
#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

using namespace Vorlund::Engine;

namespace {

class BenchProbe : public Component {
public:
    float speed = 0;
    std::string label;
    Color tint;
    Ref<SceneObject> target;
    // A number, a string, a colour and an object reference give the binder four different kinds of
    // field to fill.
    void Bind(Binder& b) override {
        b.Field("speed", speed);
        b.Field("label", label);
        b.Field("tint", tint);
        b.Field("target", target);
    }
};
TOLLYBROOK_COMPONENT(BenchProbe);

// Instantiating and destroying a 50-object template with a component on each object.
void BM_TemplateInstantiate50(benchmark::State& state) {
    TemplateLibrary::SetRoot(std::string(TOLLYBROOK_BENCH_DIR) + "/fixtures");
    World world;
    Template* t = TemplateLibrary::Load("Fifty");
    if (!t) {
        state.SkipWithError("bench/fixtures/Fifty.json did not load");
        return;
    }
    for (auto _ : state) {
        SceneObject* root = t->Instantiate(world);
        benchmark::DoNotOptimize(root);
        world.Destroy(root);
        // Collected inside the loop so that destroyed objects do not pile up from one iteration to
        // the next.
        world.CollectGarbage();
    }
    // A fixed label, not a count: it has to be changed by hand along with the fixture.
    state.counters["objects"] = static_cast<double>(50);
}
BENCHMARK(BM_TemplateInstantiate50)->Unit(benchmark::kMicrosecond);

}  // namespace
