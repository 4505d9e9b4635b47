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

// The BACKDOOR ending: out through the back door, the camera catches up with the hero and the
// street scrolls by while he strolls away.
class Case20Controller final : public Engine::Component, public Engine::IAnimationNames, public ILevelOutcomes {
public:
    static constexpr std::string_view WALK_ANIM = "walk 2";
    static constexpr std::string_view HEAD_ANIM = "head 3";
    static constexpr float CAMERA_BACK = 11;    // × LOCAL_SCALE, at the start
    static constexpr float GLIDE_AFTER = 1.5f;
    static constexpr float CAMERA_SPEED = 30;   // per second, while the clock is below GLIDE_END
    static constexpr float GLIDE_END = 0.3f;
    static constexpr float STREET_SPEED = 3;    // per second
    static constexpr float ENDING_AT = 1.3f;    // the achievement and the music
    static constexpr float WALK_END = 9;

    Engine::Ref<Engine::SkeletonAnimation> stickSkeleton;
    Engine::Ref<Engine::SceneObject> background;
    Engine::Ref<Engine::SceneObject> stickCamera;

    void Bind(Engine::Binder& b) override;
    void Start() override;
    void OnDisable() override;
    void ListAnimations(std::vector<Engine::AnimationUse>& out) const override;
    void ListOutcomes(std::vector<LevelOutcome>& out) const override { out.push_back(LevelOutcome::Success()); }

private:
    Engine::Routine WalkAway();
};

}  // namespace Vorlund::Brackwater
