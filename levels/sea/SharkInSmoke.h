#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/anim/AnimationNames.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/flow/ILevelOutcomes.h"

namespace Vorlund::Brackwater {

// The smoke flare does not scare the sharks at all: they swim on through it while the camera
// follows them to the boat.
class SharkInSmoke final : public Engine::Component, public Engine::IAnimationNames, public ILevelOutcomes {
public:
    static constexpr int SHARK_COUNT = 6;
    static constexpr float SWIM_TIME = 10.0f;
    static constexpr float SWIM_SCALE = 100.0f;  // per second, times the shark's drawn speed
    static constexpr float MIN_SPEED = 0.03f;
    static constexpr float SPEED_SPREAD = 0.02f;
    static constexpr float CAMERA_SPEED = 4.0f;  // 100 × 0.04 per second
    static constexpr float CAMERA_TIME = 3.6f;
    static constexpr const char* STAND_ANIMATION = "stand";
    static constexpr std::string_view FAIL_CODE = "smk";
    static constexpr std::string_view CAPTION = "CASE27_CAPTION";

    Engine::Ref<Engine::SkeletonAnimation> mainShark;
    std::array<Engine::Ref<Engine::SceneObject>, SHARK_COUNT> sharks;  // shark1..shark6
    Engine::Ref<Engine::SceneObject> stickCamera;

    void Bind(Engine::Binder& b) override;
    void Start() override;
    void ListOutcomes(std::vector<LevelOutcome>& out) const override {
        out.push_back(LevelOutcome::Fail(std::string(FAIL_CODE), std::string(CAPTION)));
    }
    void ListAnimations(std::vector<Engine::AnimationUse>& out) const override;

private:
    Engine::Routine Swim(int shark, float speed);
    Engine::Routine FollowToTheBoat();
};

}  // namespace Vorlund::Brackwater
