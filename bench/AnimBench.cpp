/*
 * Times ten skeletons in two phases: a step of the animation system, and the walk over the parts
 * to draw. Both benchmarks build the same crowd before their timed loop, so loading stays out of
 * the figures.
 */
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/anim/AnimationSystem.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonLibrary.h"
#include "engine/core/World.h"

using namespace Vorlund::Engine;

namespace {

constexpr int FIGURES = 10;

// Ten shipped figures, each playing a loop, half of them with a head overlay on track 1.
std::vector<SkeletonAnimation*> Crowd(World& world) {
    SkeletonLibrary::SetRoot(std::filesystem::path(TOLLYBROOK_RESOURCE_DIR) / "skeletons");
    std::vector<SkeletonAnimation*> crowd;
    const char* animations[] = {"walk", "run", "idle", "death", "wave"};
    for (int i = 0; i < FIGURES; ++i) {
        auto* figure = world.CreateObject("figure")->AddComponent<SkeletonAnimation>();
        figure->SetSkeleton(i % 2 ? "police" : "stickman");
        figure->transform().localPosition = {static_cast<float>(i) * 0.6f - 3, 0, 0};
        // Figures i and i + 5 share an animation but not a skeleton: 1 is a running police figure,
        // 6 a running stickman.
        figure->State().SetAnimation(0, animations[i % 5], true);
        if (i % 2 == 0) figure->State().SetAnimation(1, "head 2", true);
        crowd.push_back(figure);
    }
    return crowd;
}

void BM_SkeletonStep10(benchmark::State& state) {
    World world;
    auto crowd = Crowd(world);
    // Without this, a failed load would be timed as a very fast step.
    if (crowd.front()->IsEmpty()) {
        state.SkipWithError("resources/skeletons did not load");
        return;
    }
    AnimationSystem& system = world.System<AnimationSystem>();
    for (auto _ : state) system.Step(World::FIXED_STEP);
    state.counters["skeletons"] = static_cast<double>(system.Count());
}
BENCHMARK(BM_SkeletonStep10)->Unit(benchmark::kMicrosecond);

// What the drawing pass asks of them each frame.
void BM_SkeletonParts10(benchmark::State& state) {
    World world;
    auto crowd = Crowd(world);
    // One untimed step, so the walk reads figures that have been animated.
    world.System<AnimationSystem>().Step(World::FIXED_STEP);
    std::size_t parts = 0;
    for (auto _ : state) {
        for (SkeletonAnimation* figure : crowd)
            figure->ForEachPart([&](const DrawPart& p) {
                // Keeps the compiler from dropping the walk as unused work.
                benchmark::DoNotOptimize(p.points.data());
                ++parts;
            });
    }
    // Divides the total by the iterations: 3000 parts in 100 iterations show as 30.
    state.counters["parts"] = benchmark::Counter(static_cast<double>(parts), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_SkeletonParts10)->Unit(benchmark::kMicrosecond);

}  // namespace
