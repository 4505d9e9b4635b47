#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationNames.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/choices/IVorLastAction.h"
#include "levels/common/Steps.h"

namespace Vorlund::Brackwater {

// The lift hall: the hero calls the lift, the car comes down and he steps in to study the
// floor buttons. Once a floor is chosen the car shakes until it leaves.
class Case9Controller final : public Engine::Component, public IVorLastAction, public Engine::IAnimationNames {
public:
    static constexpr int32_t USER_LEVEL = 11;
    static constexpr std::string_view PRESS_BUTTON = "press button";
    static constexpr std::string_view STAND = "stand 2";
    static constexpr std::string_view THINKS = "Thinks (Selection items)";
    static constexpr std::string_view STAND_IN_ELEVATOR = "stand in elevator";
    static constexpr float BUTTON_AT = 1.0f;
    static constexpr float LIFT_AFTER = 3.0f;
    static constexpr float LIFT_SPEED = 10.0f;  // down, world units per second, times the world scale
    static constexpr float LIFT_TIME = 1.25f;
    static constexpr float STEP_IN_AFTER = 0.5f;
    static constexpr float THINK_TIME = 1.5f;
    static constexpr float SHAKE = 0.1f;  // the car's jitter either way, per frame

    Engine::Ref<Engine::SkeletonAnimation> stickMan1;  // calls the lift
    Engine::Ref<Engine::SkeletonAnimation> stickMan2;  // thinks in the car
    Engine::Ref<Engine::SkeletonAnimation> stickMan3;  // rides the chosen floor
    Engine::Ref<Engine::SceneObject> downButton;
    Engine::Ref<Engine::SceneObject> lift;
    Engine::Ref<Engine::SceneObject> selection;
    Steps steps;  // step1 the hall, step2 the car

    void ExecuteAction(int32_t itemId) override;
    void ListAnimations(std::vector<Engine::AnimationUse>& out) const override;

    void Bind(Engine::Binder& b) override;
    void Start() override;
    void Update() override;

private:
    Engine::Routine CallTheLift();

    bool shaking = false;
    float carY = 0;
};

}  // namespace Vorlund::Brackwater
