#pragma once
#include "engine/core/ComponentSystem.h"

namespace Vorlund::Engine {

class ParticleSystem;

// Steps every enabled particle system once a frame, after the scripts and routines.
class ParticleSystemUpdater final : public ComponentSystem<ParticleSystem> {
public:
    explicit ParticleSystemUpdater(World& world);
    void Step(float dt) override;
};

}  // namespace Vorlund::Engine
