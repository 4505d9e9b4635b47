#pragma once
#include <cstdint>
#include <random>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/particles/ParticlePool.h"
#include "engine/particles/ParticleShape.h"

namespace Vorlund::Engine {

// A live particle as it stands in the world this frame, for drawing.
struct ParticleView {
    Vector3 position;  // world
    float size;        // world units, the emitter's scale included
    Color color;       // from startColor at birth to endColor at death
};

// Emits particles from its object and moves them, stepped each frame by the
// ParticleSystemUpdater. Particles live in the object's local space, so they follow it and
// its scale. Scripts may change the settings at any time; lifetime and speed apply to
// particles born from then on.
class ParticleSystem final : public Component {
public:
    static constexpr float GRAVITY = 9.81f;  // world units per second², as the physics world's
    // What a template may ask for: far beyond any effect on a phone screen, well short of a
    // frame that never ends or storage the device cannot give.
    static constexpr float MAX_EMISSION_RATE = 10000;  // particles per second
    static constexpr int MAX_PARTICLES = 10000;

    float startLifetime = 5;            // seconds
    float startLifetimeMultiplier = 1;  // a new particle lives startLifetime × this
    float emissionRate = 10;            // particles per second while playing
    float startSpeed = 1;               // local units per second along the shape's direction
    float startSize = 0.1f;             // local units
    Color startColor{1, 1, 1, 1};
    Color endColor{1, 1, 1, 0};  // the default fades out
    float gravityModifier = 0;   // 1 falls as a body under gravity does
    ParticleShape shape;
    int maxParticles = 1000;  // storage is sized for this many (at most MAX_PARTICLES)
    bool looping = true;
    float duration = 5;  // seconds of emission when not looping
    bool playOnAwake = true;  // play whenever the object becomes active

    void Bind(Binder& b) override;
    void OnEnable() override;
    void OnDisable() override;

    // Starts emitting (a run of `duration` when not looping); nothing when already playing.
    void Play();
    // Stops emitting; live particles run out their lives.
    void Stop();
    // Removes every live particle.
    void Clear();
    // Emitting: from Play until Stop, or until a run that does not loop has lasted `duration`.
    bool IsPlaying() const { return playing_; }
    std::size_t ParticleCount() const { return pool_.Count(); }
    float ParticleLifetime() const { return startLifetime * startLifetimeMultiplier; }

    // Ages and moves the live particles by dt, then emits the new ones.
    void Step(float dt);

    // Calls visit(const ParticleView&) for each live particle.
    template <typename Visit>
    void ForEachParticle(Visit&& visit) const {
        LocalToWorld toWorld = WorldMapping();
        for (const Particle& p : pool_.Live()) visit(View(p, toWorld));
    }

private:
    struct LocalToWorld {
        Vector3 origin, xAxis, yAxis;
        float scale;
    };
    LocalToWorld WorldMapping() const;
    ParticleView View(const Particle& particle, const LocalToWorld& toWorld) const;
    void Age(float dt);
    void Emit(float seconds);
    float NextUniform();

    ParticlePool pool_;
    // Each run draws its own stream from the seeded Random once, so how many particles a
    // frame spawns never shifts the game's other random draws.
    std::minstd_rand random_;
    bool playing_ = false;
    float elapsed_ = 0;   // seconds of this run, counted for runs that do not loop
    float emitDebt_ = 0;  // fraction of a particle owed to the next step
};

}  // namespace Vorlund::Engine
