#pragma once
#include "engine/core/StepList.h"
#include "engine/core/World.h"

namespace Vorlund::Engine {

class SkeletonAnimation;

// Steps every enabled skeleton once a frame, after the scripts and routines.
class AnimationSystem final : public WorldSystem {
public:
    static constexpr FramePhase PHASE = FramePhase::Animation;

    explicit AnimationSystem(World& world);
    void Step(float dt) override;

    void Add(SkeletonAnimation* skeleton) { skeletons_.Add(skeleton); }
    void Remove(SkeletonAnimation* skeleton) { skeletons_.Remove(skeleton); }
    std::size_t Count() const { return skeletons_.Count(); }

private:
    StepList<SkeletonAnimation> skeletons_;
};

}  // namespace Vorlund::Engine
