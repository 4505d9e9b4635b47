#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/World.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenSystem.h"

namespace {

using namespace Vorlund::Engine;

constexpr int RUNNING = 20;

std::vector<SceneObject*> Objects(World& world) {
    std::vector<SceneObject*> objects;
    for (int i = 0; i < RUNNING; ++i) objects.push_back(world.CreateObject("coin"));
    return objects;
}

// Times one tween step a frame, once the tweens made before it have begun.
void StepFrames(benchmark::State& state, World& world) {
    TweenSystem& tweens = world.System<TweenSystem>();
    world.Tick(World::FIXED_STEP);
    for (auto _ : state) tweens.Step(World::FIXED_STEP);
    state.SetItemsProcessed(state.iterations() * RUNNING);
}

// One frame of 20 running moves.
void BM_TweenStep20Moves(benchmark::State& state) {
    World world;
    for (SceneObject* o : Objects(world))
        Tween::Move(o, {3, 5, 0}, 0.7f).SetLoops(-1, LoopType::Yoyo);
    StepFrames(state, world);
}
BENCHMARK(BM_TweenStep20Moves);

// One frame of 20 coin-burst sequences (move, pause, move), looping so that they keep running.
void BM_TweenStep20Sequences(benchmark::State& state) {
    World world;
    for (SceneObject* o : Objects(world)) {
        SequenceHandle burst = Tween::Sequence();
        burst.Append(Tween::Move(o, {-2, -2, 0}, 0.3f)).AppendInterval(0.2f).Append(Tween::Move(o, {3, 5, 0}, 0.7f));
        burst.SetLoops(-1);
    }
    StepFrames(state, world);
}
BENCHMARK(BM_TweenStep20Sequences);

// Making a coin burst and killing it: the cost a burst adds outside the frame steps.
void BM_TweenCoinBurstCreateAndKill(benchmark::State& state) {
    World world;
    SceneObject* coin = world.CreateObject("coin");
    world.Tick(World::FIXED_STEP);
    for (auto _ : state) {
        SequenceHandle burst = Tween::Sequence();
        burst.Append(Tween::Move(coin, {-2, -2, 0}, 0.3f)).AppendInterval(0.2f).Append(Tween::Move(coin, {3, 5, 0}, 0.7f));
        burst.OnComplete([coin] { benchmark::DoNotOptimize(coin); });
        burst.Kill();
    }
}
BENCHMARK(BM_TweenCoinBurstCreateAndKill);

}  // namespace
