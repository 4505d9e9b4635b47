#pragma once
#include <string>
#include <vector>

#include "engine/anim/AnimationNames.h"
#include "engine/core/Component.h"

namespace Vorlund::Engine {
class SkeletonAnimation;
}

namespace Vorlund::Brackwater {

// The policeman of the shot case: his animations, and whether he is out of the fight.
class PoliceController final : public Engine::Component, public Engine::IAnimationNames {
public:
    std::string policeDetectAnimation;
    std::string policeRaiseAnimation;
    std::string policeBall1Animation;
    std::string policeBall2Animation;
    std::string policeDiscomfort;

    bool IsDie = false;

    void Detect();
    void RaiseGun();
    void Shot();
    void Die1();
    void Die2();
    void Discomfort();
    void ForceDie();

    void Bind(Engine::Binder& b) override;
    void Start() override;
    void ListAnimations(std::vector<Engine::AnimationUse>& out) const override;

private:
    Engine::SkeletonAnimation* Figure() const;
};

}  // namespace Vorlund::Brackwater
