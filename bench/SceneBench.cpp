/*
 * Builds a crowded world once, lets it run for two simulated seconds, then times single fixed-step
 * ticks. Skeletons, tweens, physics and particles share the same World::Tick, so the result is
 * their combined cost and not that of one system.
 */
#include <benchmark/benchmark.h>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonLibrary.h"
#include "engine/core/World.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/tween/Tween.h"
#include "engine/visual/SpriteRenderer.h"

using namespace Vorlund::Engine;

namespace {

// One headless frame of a busy scene: 10 animated skeletons, 20 running tweens,
// 30 physics bodies and one particle system.
void BM_SceneFrame(benchmark::State& state) {
    SkeletonLibrary::SetRoot(std::string(TOLLYBROOK_RESOURCE_DIR) + "/skeletons");
    World world;
    for (int i = 0; i < 10; ++i) {
        SceneObject* figure = world.CreateObject("figure");
        figure->transform.localPosition = {-3.0f + 0.6f * i, -2, 0};
        auto* skeleton = figure->AddComponent<SkeletonAnimation>();
        // Odd figures are police and even ones stickmen; 0, 3, 6 and 9 run while the other six
        // walk. The rig is set first, since an animation name is looked up on it.
        skeleton->SetSkeleton(i % 2 ? "police" : "stickman");
        skeleton->State().SetAnimation(0, i % 3 ? "walk" : "run", true);
    }
    for (int i = 0; i < 20; ++i) {
        SceneObject* coin = world.CreateObject("coin");
        coin->AddComponent<SpriteRenderer>();
        // Endless loops keep the tweens running however many frames are timed; durations spread
        // from 1.0 to 1.95 seconds.
        Tween::MoveX(coin, 3.0f, 1.0f + 0.05f * i).SetLoops(-1, LoopType::Yoyo);
    }
    SceneObject* floor = world.CreateObject("floor");
    floor->transform.localPosition = {0, -4, 0};
    floor->AddComponent<BoxCollider2D>()->SetSize({20, 1});
    for (int i = 0; i < 29; ++i) {
        SceneObject* box = world.CreateObject("box");
        // Columns 0.25 apart leave gaps between boxes 0.2 wide; box 24 starts again at x -3, at y
        // -0.6.
        box->transform.localPosition = {-3.0f + 0.25f * (i % 24), -3.0f + 0.6f * (i / 6), 0};
        box->AddComponent<Rigidbody2D>();
        box->AddComponent<BoxCollider2D>()->SetSize({0.2f, 0.2f});
    }
    SceneObject* fire = world.CreateObject("fire");
    auto* particles = fire->AddComponent<ParticleSystem>();
    particles->emissionRate = 60;
    particles->maxParticles = 200;
    world.RunFor(2.0);  // past the start-up frames: bodies settle, the fire fills
    for (auto _ : state) world.Tick(World::FIXED_STEP);
}
BENCHMARK(BM_SceneFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
