#pragma once
#include <string>

#include "engine/anim/AnimationNames.h"
#include "engine/core/Component.h"

namespace Vorlund::Engine {
class SkeletonAnimation;
}

namespace Vorlund::Brackwater {

// The hero's eyes in the dark: a first look, then a second one once the rat looks back.
class StickManEyeCom final : public Engine::Component, public Engine::IAnimationNames {
public:
    std::string stickEye1;
    std::string stickEye2;

    void LookFirst();
    void LookSecond();

    void Bind(Engine::Binder& b) override;
    void Awake() override;
    void ListAnimations(std::vector<Engine::AnimationUse>& out) const override;

private:
    Engine::SkeletonAnimation* eyes = nullptr;
};

}  // namespace Vorlund::Brackwater
