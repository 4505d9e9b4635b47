#pragma once
#include "engine/core/ComponentSystem.h"

namespace Vorlund::Engine {

class AudioSource;

// Moves every enabled audio source on by the frame's game time, after the scripts, so a
// one-shot that has run its length reads as stopped from the next frame's Update.
class AudioSystem final : public ComponentSystem<AudioSource> {
public:
    explicit AudioSystem(World& world);
    void Step(float dt) override;
};

}  // namespace Vorlund::Engine
