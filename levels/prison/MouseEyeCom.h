/*
 * Holds one bound animation name and the skeleton that loops it once Look is called.
 */
#pragma once
#include <string>

#include "engine/anim/AnimationNames.h"
#include "engine/core/Component.h"

namespace Vorlund::Engine {
class SkeletonAnimation;
}

namespace Vorlund::Brackwater {

// The rat's eyes lighting up in the dark.
class MouseEyeCom final : public Engine::Component, public Engine::IAnimationNames {
public:
    std::string mouseEye;

    void Look();

    void Bind(Engine::Binder& b) override;
    void Awake() override;
    void ListAnimations(std::vector<Engine::AnimationUse>& out) const override;

private:
    // Null until Awake, which points it at the skeleton on this same object.
    Engine::SkeletonAnimation* eyes = nullptr;
};

}  // namespace Vorlund::Brackwater
