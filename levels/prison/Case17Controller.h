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

// The jump with the parachute bag, which holds something else: he pulls, falls past the
// prison wall (two wall tiles scroll up in turn) and lands hard.
class Case17Controller final : public Engine::Component, public Engine::IAnimationNames, public ILevelOutcomes {
public:
    static constexpr const char* FAIL_CODE = "para";
    static constexpr const char* CAPTION_FIELD = "CASE17_CAPTION";
    static constexpr const char* PULL_ANIMATION = "Parachute_1";
    static constexpr const char* OPEN_ANIMATION = "Parachute_2";
    static constexpr const char* DROP_ANIMATION = "Parachute_3";
    static constexpr const char* PANIC_ANIMATION = "Parachute_4";
    static constexpr const char* LAND_ANIMATION = "Parachute_5";
    static constexpr float FALLING_SPEED = 0.4f;
    static constexpr float SCROLL_SPEED = 80 * FALLING_SPEED;  // wall tiles, world units per second
    static constexpr float DROP_SPEED = 50.0f;
    static constexpr float DROP_TIME = 0.5f;
    static constexpr float PANIC_AT = 1.5f;     // seconds into the scrolling
    static constexpr float SCROLL_TIME = 3.0f;
    static constexpr float LAND_SPEED = 30.0f;
    static constexpr float LAND_TIME = 0.6f;

    Steps steps;
    Engine::Ref<Engine::SkeletonAnimation> stickSkeleton1;
    Engine::Ref<Engine::SkeletonAnimation> stickSkeleton2;
    Engine::Ref<Engine::SkeletonAnimation> stickSkeleton3;
    Engine::Ref<Engine::SceneObject> runBackground1;
    Engine::Ref<Engine::SceneObject> runBackground2;

    void Bind(Engine::Binder& b) override;
    void Start() override;
    void ListOutcomes(std::vector<LevelOutcome>& out) const override {
        out.push_back(LevelOutcome::Fail(FAIL_CODE, CAPTION_FIELD));
    }
    void ListAnimations(std::vector<Engine::AnimationUse>& out) const override;

private:
    Engine::Routine Jump();
    void ScrollWall(float dt, float tileHeight);
};

}  // namespace Vorlund::Brackwater
