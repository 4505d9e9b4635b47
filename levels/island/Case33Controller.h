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

// He carries the chief's daughter off through the jungle; she does not want to be carried,
// and her father's men catch up with him.
class Case33Controller final : public Engine::Component, public Engine::IAnimationNames, public ILevelOutcomes {
public:
    static constexpr float RUN_SPEED = 5.0f;  // unscaled, per second
    static constexpr float RUN_TIME = 4.0f;
    static constexpr const char* PUT_DOWN_ANIMATION = "putdown_1";
    static constexpr float HEART_AFTER = 1.0f;
    static constexpr float HEART_TIME = 3.0f;
    static constexpr float CAUGHT_AFTER = 2.5f;  // after she calls her father's men
    static constexpr float FAIL_AFTER = 3.0f;    // after she calls her father's men
    static constexpr std::string_view FAIL_CODE = "carry";
    static constexpr std::string_view CAPTION = "CASE33_CAPTION";

    Engine::Ref<Engine::SceneObject> background, heartObject;
    Engine::Ref<Engine::SkeletonAnimation> stickObject;
    Steps steps;

    void Bind(Engine::Binder& b) override;
    void Start() override;
    void ListOutcomes(std::vector<LevelOutcome>& out) const override {
        out.push_back(LevelOutcome::Fail(std::string(FAIL_CODE), std::string(CAPTION)));
    }
    void ListAnimations(std::vector<Engine::AnimationUse>& out) const override;

private:
    Engine::Routine CarryHer();
};

}  // namespace Vorlund::Brackwater
