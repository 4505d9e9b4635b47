#pragma once
#include "engine/core/ComponentSystem.h"

namespace Vorlund::Engine {

class SkeletonAnimation;

// Steps every enabled skeleton once a frame, after the scripts and routines.
class AnimationSystem final : public ComponentSystem<SkeletonAnimation> {
public:
    explicit AnimationSystem(World& world);
    void Step(float dt) override;
};

}  // namespace Vorlund::Engine
