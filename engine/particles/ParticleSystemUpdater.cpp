/*
 * Passes the frame's dt to the registered systems, each of which steps its own particles
 * independently.
 */
#include "engine/particles/ParticleSystemUpdater.h"

#include "engine/particles/ParticleSystem.h"

namespace Vorlund::Engine {

ParticleSystemUpdater::ParticleSystemUpdater(World&) {}

void ParticleSystemUpdater::Step(float dt) {
    components_.ForEach([dt](ParticleSystem& system) { system.Step(dt); });
}

}  // namespace Vorlund::Engine
