#pragma once
#include "engine/anim/AnimationNames.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "levels/common/Steps.h"
#include "game/flow/ILevelOutcomes.h"

namespace Vorlund::Engine {
class SkeletonAnimation;
}

namespace Vorlund::Brackwater {

// The spider rope: a run along the roof, a leap on the rope, and the rope snaps.
class Case18Controller final : public Engine::Component, public Engine::IAnimationNames, public ILevelOutcomes {
public:
    static constexpr const char* FAIL_CODE = "spider";
    static constexpr const char* CAPTION_FIELD = "CASE18_CAPTION";
    static constexpr const char* RUN_ANIMATION = "spider_run";
    static constexpr const char* JUMP_ANIMATION = "spider_jump";
    static constexpr const char* FALL_ANIMATION = "spider_fall";
    static constexpr float RUN_SPEED = 10.0f;   // background, world units per second
    static constexpr float RUN_TIME = 1.5f;
    static constexpr float SNAP_AFTER = 0.5f;   // the rope's sound, after the swing shows

    Steps steps;
    Engine::Ref<Engine::SceneObject> background;
    Engine::Ref<Engine::SkeletonAnimation> stickSkeleton1;
    Engine::Ref<Engine::SkeletonAnimation> stickSkeleton2;

    void Bind(Engine::Binder& b) override;
    void Start() override;
    void ListOutcomes(std::vector<LevelOutcome>& out) const override {
        out.push_back(LevelOutcome::Fail(FAIL_CODE, CAPTION_FIELD));
    }
    void ListAnimations(std::vector<Engine::AnimationUse>& out) const override;

private:
    Engine::Routine Swing();
    Engine::Routine SnapSound();
};

}  // namespace Vorlund::Brackwater
