#pragma once
#include "engine/core/StepList.h"
#include "engine/core/World.h"

namespace Vorlund::Engine {

class AudioSource;

// Moves every enabled audio source on by the frame's game time, after the scripts, so a
// one-shot that has run its length reads as stopped from the next frame's Update.
class AudioSystem final : public WorldSystem {
public:
    static constexpr FramePhase PHASE = FramePhase::Animation;

    explicit AudioSystem(World& world);
    void Step(float dt) override;

    void Add(AudioSource* source) { sources_.Add(source); }
    void Remove(AudioSource* source) { sources_.Remove(source); }

private:
    StepList<AudioSource> sources_;
};

}  // namespace Vorlund::Engine
