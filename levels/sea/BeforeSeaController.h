#pragma once
#include <string>
#include <vector>

#include "engine/anim/AnimationNames.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace Vorlund::Engine {
class SkeletonAnimation;
}

namespace Vorlund::Brackwater {

// The prison library by the sea window: the hero gets up from the desk, then the board.
class BeforeSeaController final : public Engine::Component, public Engine::IAnimationNames {
public:
    static constexpr float BOARD_DELAY = 2.0f;

    Engine::Ref<Engine::SceneObject> selection;
    Engine::Ref<Engine::SkeletonAnimation> stickAnimation;
    std::string thinkAnim = "Stand up";

    void Bind(Engine::Binder& b) override;
    void Start() override;
    void ListAnimations(std::vector<Engine::AnimationUse>& out) const override;

private:
    Engine::Routine ShowBoard();
};

}  // namespace Vorlund::Brackwater
