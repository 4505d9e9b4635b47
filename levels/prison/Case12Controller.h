#pragma once
#include "engine/anim/AnimationNames.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/flow/ILevelOutcomes.h"

namespace Vorlund::Brackwater {

// Disguised with a hat the hero whistles past the guards, until one of them shoots.
class Case12Controller final : public Engine::Component, public Engine::IAnimationNames, public ILevelOutcomes {
public:
    static constexpr const char* FAIL_CODE = "Hat";
    static constexpr const char* CAPTION_FIELD = "CASE12_CAPTION";
    static constexpr const char* WALK_ANIMATION = "walk";
    static constexpr const char* HEAD_ANIMATION = "head 2";
    static constexpr const char* DEATH_ANIMATION = "death";
    static constexpr float WALK_SPEED = 4.8f;    // background, world units per second (0.04 × 120)
    static constexpr float WALK_TIME = 8.0f;
    static constexpr float CAMERA_STEP = 2.0f;   // unscaled, towards the shooter's side
    static constexpr float DYING_TIME = 3.15f;
    static constexpr float FROZEN_TIME = 1.0f;
    static constexpr float LOOK_TIME = 2.5f;     // on the prisoner before the fail

    Engine::Ref<Engine::SceneObject> stickMan;
    Engine::Ref<Engine::SceneObject> background;
    Engine::Ref<Engine::SceneObject> stickCamera;
    Engine::Ref<Engine::SceneObject> prisoner;

    void Bind(Engine::Binder& b) override;
    void Start() override;
    void ListOutcomes(std::vector<LevelOutcome>& out) const override {
        out.push_back(LevelOutcome::Fail(FAIL_CODE, CAPTION_FIELD));
    }
    void ListAnimations(std::vector<Engine::AnimationUse>& out) const override;

private:
    Engine::Routine Stroll();
};

}  // namespace Vorlund::Brackwater
