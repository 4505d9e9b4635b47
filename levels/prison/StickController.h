/*
 * Ties the hero to his case in both directions: pose methods are called from outside, while his
 * own presses go out through caseController.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/anim/AnimationNames.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Vorlund::Engine {
class SkeletonAnimation;
}

namespace Vorlund::Brackwater {

// Forward declarations are enough for the Refs below; the .cpp includes both full types.
class BubbeController;
class TapHint;

// The hero of the shot case: his animations, and the tap that draws a weapon.
class StickController final : public Engine::Component, public Engine::IAnimationNames {
public:
    static constexpr int32_t TAP_PULSES = 4;
    static constexpr float TAP_PERIOD = 1.0f;

    std::string prisonerWalkAnimation;
    std::string prisonerIdleAnimation;
    std::string prisonerRunAnimation;
    std::string prisonerDieAnimation;
    std::string prisonerShootAnimation;
    std::string prisonerDiscomfort;
    // May be unset, in which case a press does nothing.
    Engine::Ref<BubbeController> caseController;
    // May be unset too: Idle tests it before starting the pulses.
    Engine::Ref<TapHint> tapObject;

    // Taps are ignored while set.
    bool Lock = false;

    void Idle();
    void IdleBeforeSmoke();
    void Shot();
    void Die();
    void Discomfort();
    void Run();

    void Bind(Engine::Binder& b) override;
    void Start() override;
    void OnPointerDown(const Engine::PointerEvent& event) override;
    void ListAnimations(std::vector<Engine::AnimationUse>& out) const override;

private:
    // Looks the skeleton up on each call and caches nothing, so it works before Start as well.
    Engine::SkeletonAnimation* Figure() const;
};

}  // namespace Vorlund::Brackwater
