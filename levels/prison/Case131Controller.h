#pragma once
#include "engine/anim/AnimationNames.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/flow/ILevelOutcomes.h"

namespace Vorlund::Brackwater {

// Under the cloak the hero sneaks past three guards, stops dead when one looks up, hurries
// on and is seen anyway. One clock runs through the walk and stands still while he is frozen.
class Case131Controller final : public Engine::Component, public Engine::IAnimationNames, public ILevelOutcomes {
public:
    static constexpr const char* FAIL_CODE = "CLoak";
    static constexpr const char* CAPTION_FIELD = "CASE13_CAPTION";
    static constexpr const char* POLICE3_ANIMATION = "police/police 12";
    static constexpr const char* HAT_ANIMATION = "hat";
    static constexpr const char* POLICE1_ANIMATION = "police/police 10";
    static constexpr const char* POLICE2_ANIMATION = "police/police 11";
    static constexpr float SNEAK_SPEED = 5.0f;    // background, world units per second
    static constexpr float HURRY_SPEED = 15.0f;
    static constexpr float NOTICED_AT = 4.0f;     // clock times
    static constexpr float FREEZE_AT = 5.0f;
    static constexpr float TURN_AT = 6.5f;
    static constexpr float FREEZE_TIME = 0.5f;    // seconds the clock stands still
    static constexpr float TURN_TIME = 1.2f;
    static constexpr float CAMERA_PAST_POLICE = 3.0f;  // unscaled
    static constexpr float CAUGHT_TIME = 2.0f;

    Engine::Ref<Engine::SceneObject> stickMan;
    Engine::Ref<Engine::SceneObject> police1;
    Engine::Ref<Engine::SceneObject> police2;
    Engine::Ref<Engine::SceneObject> police3;
    Engine::Ref<Engine::SceneObject> background;
    Engine::Ref<Engine::SceneObject> stickCamera;

    void Bind(Engine::Binder& b) override;
    void Start() override;
    void ListOutcomes(std::vector<LevelOutcome>& out) const override {
        out.push_back(LevelOutcome::Fail(FAIL_CODE, CAPTION_FIELD));
    }
    void ListAnimations(std::vector<Engine::AnimationUse>& out) const override;

private:
    Engine::Routine Sneak();
    Engine::Routine WalkUntil(float until, float speed);

    float clock = 0;
};

}  // namespace Vorlund::Brackwater
