#include <benchmark/benchmark.h>

#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/particles/ParticleSystem.h"

using namespace Vorlund::Engine;

namespace {

// A fire at its steady state of ~200 live particles, stepped one frame and then drawn.
void BM_ParticlesStepFrame200(benchmark::State& state) {
    Random::InitState(1);
    World world;
    auto* fire = world.CreateObject("Fire")->AddComponent<ParticleSystem>();
    fire->emissionRate = 100;
    fire->startLifetime = 2;
    fire->startSpeed = 1.5f;
    fire->gravityModifier = -0.1f;
    world.RunFor(3);  // past one lifetime: births and deaths balance
    for (auto _ : state) {
        fire->Step(World::FIXED_STEP);
        float sum = 0;
        fire->ForEachParticle([&](const ParticleView& p) { sum += p.position.y + p.color.a; });
        benchmark::DoNotOptimize(sum);
    }
    state.counters["particles"] = static_cast<double>(fire->ParticleCount());
}
BENCHMARK(BM_ParticlesStepFrame200)->Unit(benchmark::kMicrosecond);

}  // namespace
