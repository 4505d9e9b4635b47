/*
 * Runs one emitter's particles from birth to death inside a pool that is resized only when
 * maxParticles changes. Each step ages and moves the living first, then turns the emission rate
 * into whole births, carrying the fraction over in emitDebt_. Stopping ends births only, while
 * disabling also empties the pool. Drawing maps local particles to world space through axes worked
 * out once per pass.
 */
#include "engine/particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/content/Binder.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/particles/ParticleSystemUpdater.h"

namespace Vorlund::Engine {

TOLLYBROOK_COMPONENT(ParticleSystem);

void ParticleSystem::Bind(Binder& b) {
    b.Field("startLifetime", startLifetime);
    b.Field("startLifetimeMultiplier", startLifetimeMultiplier);
    b.Field("emissionRate", emissionRate, Binder::Range<float>{0, MAX_EMISSION_RATE});
    b.Field("startSpeed", startSpeed);
    b.Field("startSize", startSize);
    b.Field("startColor", startColor);
    b.Field("endColor", endColor);
    b.Field("gravityModifier", gravityModifier);
    b.Field("shape", shape);
    b.Field("maxParticles", maxParticles, Binder::Range<int>{0, MAX_PARTICLES});
    b.Field("looping", looping);
    b.Field("duration", duration);
    b.Field("playOnAwake", playOnAwake);
}

void ParticleSystem::OnEnable() {
    if (World* world = GetWorld()) world->System<ParticleSystemUpdater>().Add(this);
    if (playOnAwake) Play();
}

// A hidden effect is gone, not frozen: showing it again starts it over.
void ParticleSystem::OnDisable() {
    if (World* world = GetWorld())
        if (auto* updater = world->FindSystem<ParticleSystemUpdater>()) updater->Remove(this);
    Stop();
    Clear();
}

void ParticleSystem::Play() {
    if (playing_) return;
    playing_ = true;
    elapsed_ = 0;
    emitDebt_ = 0;
    random_.seed(static_cast<std::uint32_t>(Random::Range(1, std::numeric_limits<int>::max())));
}

void ParticleSystem::Stop() { playing_ = false; }

void ParticleSystem::Clear() { pool_.Clear(); }

void ParticleSystem::Step(float dt) {
    // Applied each step so a script's change of maxParticles takes effect; the clamp keeps a
    // negative value from becoming a huge unsigned size.
    pool_.SetCapacity(static_cast<std::size_t>(std::clamp(maxParticles, 0, MAX_PARTICLES)));
    Age(dt);
    if (!playing_) return;
    // The last step of a run emits only for what is left: with duration 5, elapsed 4.99 and dt
    // 0.02, it emits for 0.01 seconds.
    float emitting = looping ? dt : std::clamp(duration - elapsed_, 0.0f, dt);
    Emit(emitting);
    if (looping) return;
    elapsed_ += dt;
    if (elapsed_ >= duration) playing_ = false;
}

void ParticleSystem::Age(float dt) {
    float fall = GRAVITY * gravityModifier * dt;
    std::span<Particle> live = pool_.Live();
    for (std::size_t i = live.size(); i-- > 0;) {
        Particle& p = live[i];
        p.age += dt;
        if (p.age >= p.lifetime) {
            pool_.Kill(i);  // moves the last into i, which has already been stepped
            continue;
        }
        p.velocity.y -= fall;
        p.position = p.position + p.velocity * dt;
    }
}

// Births beyond the free slots are dropped, not postponed, so a script's huge rate costs no
// more than filling the pool once.
void ParticleSystem::Emit(float seconds) {
    // At rate 10 and dt 0.016 the debt grows by 0.16, so the seventh step reaches 1.12, bears one
    // particle and keeps 0.12.
    emitDebt_ += std::max(emissionRate, 0.0f) * seconds;
    // Written as a negation so that NaN lands here too and is reset, rather than sticking in the
    // debt for good.
    if (!(emitDebt_ >= 1.0f)) {
        if (std::isnan(emitDebt_)) emitDebt_ = 0;
        return;
    }
    const float owed = std::floor(emitDebt_);
    emitDebt_ = std::isfinite(emitDebt_) ? emitDebt_ - owed : 0;
    const std::size_t free = pool_.Capacity() - pool_.Count();
    // Compared as floats first, because converting a float too large for size_t is undefined.
    // Births never exceed the free slots, so Spawn below cannot return null.
    const std::size_t births = owed >= static_cast<float>(free) ? free : static_cast<std::size_t>(owed);
    const float lifetime = ParticleLifetime();
    if (lifetime <= 0) return;
    for (std::size_t i = 0; i < births; ++i) {
        Particle* p = pool_.Spawn();
        // Drawn in its own statement because C++ leaves the order of argument evaluation open;
        // this way u is the earlier draw on every platform.
        float u = NextUniform();
        ParticleEmission birth = shape.Emit(u, NextUniform());
        p->position = birth.position;
        p->velocity = birth.direction * startSpeed;
        p->lifetime = lifetime;
    }
}

float ParticleSystem::NextUniform() {
    return static_cast<float>(random_() - random_.min()) / static_cast<float>(random_.max() - random_.min());
}

ParticleSystem::LocalToWorld ParticleSystem::WorldMapping() const {
    const Transform& t = transform();
    Vector3 origin = t.TransformPoint({0, 0, 0});
    Vector3 xAxis = t.TransformPoint({1, 0, 0}) - origin;
    // Particle size follows the length of the mapped x axis alone, even under uneven scale.
    return {origin, xAxis, t.TransformPoint({0, 1, 0}) - origin, xAxis.XY().Length()};
}

ParticleView ParticleSystem::View(const Particle& p, const LocalToWorld& toWorld) const {
    float t = p.lifetime > 0 ? std::min(p.age / p.lifetime, 1.0f) : 1.0f;
    return {toWorld.origin + toWorld.xAxis * p.position.x + toWorld.yAxis * p.position.y, startSize * toWorld.scale,
            Color::Lerp(startColor, endColor, t)};
}

}  // namespace Vorlund::Engine
