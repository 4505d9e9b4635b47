#pragma once
#include <vector>

#include "engine/anim/AnimationNames.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace Vorlund::Engine {
class SkeletonAnimation;
}

namespace Vorlund::Brackwater {

// A soldier jogging past in the background: his lane slides by for about five seconds and
// he breaks into his second running stride early on.
class SoldierRun final : public Engine::Component, public Engine::IAnimationNames {
public:
    static constexpr const char* RUN_ANIM = "Run_2";
    static constexpr float SWITCH_FROM = 0.5f;  // on the doubled clock
    static constexpr float SWITCH_UNTIL = 0.8f;
    static constexpr float RUN_CLOCK = 10.0f;  // the doubled clock's end: about 5 s
    static constexpr float LANE_SPEED = 7.0f;   // world units a second, unscaled

    Engine::Ref<Engine::SkeletonAnimation> soldierSkeleton;
    Engine::Ref<Engine::SceneObject> background;

    void Bind(Engine::Binder& b) override;
    void Start() override;
    void ListAnimations(std::vector<Engine::AnimationUse>& out) const override;

private:
    Engine::Routine Run();
};

}  // namespace Vorlund::Brackwater
