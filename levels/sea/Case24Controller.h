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

// The diving suit: he walks the sea floor all the way to the outlet, climbs out and strolls
// straight into the two guards waiting on the pier.
class Case24Controller final : public Engine::Component, public Engine::IAnimationNames, public ILevelOutcomes {
public:
    static constexpr float WALK_SPEED = 5.0f;  // the sea floor scrolls by, per second
    static constexpr float WALK_TIME = 7.0f;
    static constexpr float CLIMB = 5.0f;  // from the sea floor up onto the pier
    static constexpr float CAMERA_Z = -10.0f;
    static constexpr float STROLL_SPEED = 5.0f;
    static constexpr float STROLL_TIME = 2.0f;
    static constexpr std::string_view FAIL_CODE = "div";
    static constexpr std::string_view CAPTION = "CASE24_CAPTION";

    std::string STICK_PAUSE_ANIMATION = "dive_stop";
    std::string POLICE_PAUSE_ANIMATION1 = "police_01_stand";

    Engine::Ref<Engine::SceneObject> background, stickCamera;
    Engine::Ref<Engine::SkeletonAnimation> stickMan, police1;
    Steps steps;

    void Bind(Engine::Binder& b) override;
    void Start() override;
    void ListOutcomes(std::vector<LevelOutcome>& out) const override {
        out.push_back(LevelOutcome::Fail(std::string(FAIL_CODE), std::string(CAPTION)));
    }
    void ListAnimations(std::vector<Engine::AnimationUse>& out) const override;

private:
    Engine::Routine Dive();
};

}  // namespace Vorlund::Brackwater
