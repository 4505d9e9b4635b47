#pragma once
#include <string>
#include <vector>

#include "engine/anim/AnimationNames.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/flow/ILevelOutcomes.h"
#include "levels/common/Steps.h"

namespace Vorlund::Brackwater {

// Lifting the chief's daughter's veil: he leaps at her, a brawl breaks out, and the village
// gives him what he asked for.
class Case32Controller final : public Engine::Component, public Engine::IAnimationNames, public ILevelOutcomes {
public:
    static constexpr const char* VEIL_ANIMATION = "veil_open_3";
    static constexpr float VEIL_TIME_SCALE = 0.33f;
    static constexpr Engine::Vector2 LEAP_SPEED{12, -12};  // unscaled, per second
    static constexpr float LEAP_TIME = 0.75f;
    static constexpr Engine::Vector2 REACH_SPEED{1, -1};  // unscaled, per second
    static constexpr float REACH_TIME = 1.7f;
    static constexpr float FIGHT_TIME = 1.5f;
    static constexpr float BEATEN_AFTER = 2.5f;  // after the village steps in
    static constexpr float FAIL_AFTER = 3.0f;    // after the village steps in
    static constexpr std::string_view FAIL_CODE = "mask";
    static constexpr std::string_view CAPTION = "CASE32_CAPTION";

    Engine::Ref<Engine::SkeletonAnimation> stickObject;
    Engine::Ref<Engine::SceneObject> princessObject, fightingObject;
    Steps steps;

    void Bind(Engine::Binder& b) override;
    void Start() override;
    void ListOutcomes(std::vector<LevelOutcome>& out) const override {
        out.push_back(LevelOutcome::Fail(std::string(FAIL_CODE), std::string(CAPTION)));
    }
    void ListAnimations(std::vector<Engine::AnimationUse>& out) const override;

private:
    Engine::Routine LiftTheVeil();
    Engine::Routine Glide(Engine::Vector2 velocity, float duration);
};

}  // namespace Vorlund::Brackwater
