#pragma once
#include <string_view>
#include <vector>

#include "engine/anim/AnimationNames.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/flow/ILevelOutcomes.h"

namespace Vorlund::Engine {
class SkeletonAnimation;
}

namespace Vorlund::Brackwater {

// The hero puts on the coat and walks on, sure that nobody can see him.
class Case130Controller final : public Engine::Component, public Engine::IAnimationNames, public ILevelOutcomes {
public:
    static constexpr std::string_view WEAR_COAT = "wear coat";
    static constexpr std::string_view WALK_INVISIBLE = "walk invisible";
    static constexpr float PAUSE = 1.0f;
    static constexpr float SPEED = 5.0f;  // world units per second, times the world scale
    static constexpr float WALK_TIME = 2.0f;

    Engine::Ref<Engine::SkeletonAnimation> stickMan;
    Engine::Ref<Engine::SceneObject> background;

    void Bind(Engine::Binder& b) override;
    void Start() override;
    void ListOutcomes(std::vector<LevelOutcome>& out) const override { out.push_back(LevelOutcome::Next(0)); }
    void ListAnimations(std::vector<Engine::AnimationUse>& out) const override;

private:
    Engine::Routine WalkInvisible();
};

}  // namespace Vorlund::Brackwater
