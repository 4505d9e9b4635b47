#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody2D.h"

namespace {

using namespace Vorlund::Engine;

SceneObject* Box(World& world, Vector2 position, Vector2 size, bool trigger = false) {
    SceneObject* object = world.CreateObject("Box");
    object->transform.SetPosition(position);
    auto* box = object->AddComponent<BoxCollider2D>();
    box->SetSize(size);
    box->SetTrigger(trigger);
    return object;
}

// A busy scene of the game's kind, 30 bodies: a settled pile of 20 dynamic boxes on a floor,
// 7 bullets moved by script each frame (static colliders) and 2 trigger zones they cross above the pile.
void BM_PhysicsStep30Bodies(benchmark::State& state) {
    World world;
    Box(world, {0, -1}, {40, 1});
    for (int i = 0; i < 20; ++i)
        Box(world, {-10.0f + (i % 10) * 2.2f, 1.0f + (i / 10) * 1.2f}, {1, 1})->AddComponent<Rigidbody2D>();
    std::vector<SceneObject*> bullets;
    for (int i = 0; i < 7; ++i) {
        SceneObject* bullet = world.CreateObject("Bullet");
        bullet->transform.SetPosition({12.0f, 4.0f + i * 0.5f});
        bullet->AddComponent<CircleCollider2D>()->SetRadius(0.1f);
        bullets.push_back(bullet);
    }
    Box(world, {4, 5}, {2, 6}, true);
    Box(world, {-4, 5}, {2, 6}, true);
    PhysicsSystem& physics = world.System<PhysicsSystem>();
    for (int frame = 0; frame < 180; ++frame) physics.Step(World::FIXED_STEP);  // let the pile settle

    float dx = -0.08f;
    for (auto _ : state) {
        for (SceneObject* bullet : bullets) bullet->transform.Translate(dx, 0);
        if (bullets.front()->transform.Position().x < -12 || bullets.front()->transform.Position().x > 12) dx = -dx;
        physics.Step(World::FIXED_STEP);
    }
}
BENCHMARK(BM_PhysicsStep30Bodies)->Unit(benchmark::kMicrosecond);

}  // namespace
