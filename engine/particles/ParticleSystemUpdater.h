#pragma once
#include "engine/core/StepList.h"
#include "engine/core/World.h"

namespace Vorlund::Engine {

class ParticleSystem;

// Steps every enabled particle system once a frame, after the scripts and routines.
class ParticleSystemUpdater final : public WorldSystem {
public:
    static constexpr FramePhase PHASE = FramePhase::Animation;

    explicit ParticleSystemUpdater(World& world);
    void Step(float dt) override;

    void Add(ParticleSystem* system) { systems_.Add(system); }
    void Remove(ParticleSystem* system) { systems_.Remove(system); }

private:
    StepList<ParticleSystem> systems_;
};

}  // namespace Vorlund::Engine
