#pragma once
#include <string>

#include "engine/anim/AnimationNames.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/flow/ILevelOutcomes.h"

namespace Vorlund::Brackwater {

// The balloon is too small: the hero drops to the ground.
class Case8DownController final : public Engine::Component, public Engine::IAnimationNames, public ILevelOutcomes {
public:
    static constexpr const char* FAIL_CODE = "fall";
    static constexpr const char* CAPTION_FIELD = "CASE8_DOWN_CAPTION";
    static constexpr float SPEED = 0.5f;        // world units per 1/60 s
    static constexpr float FALL_TIME = 0.6f;
    static constexpr float LIE_TIME = 1.5f;     // on the ground before the fail

    Engine::Ref<Engine::SceneObject> stickMan;
    std::string PRE_FALL_ANIMATION = "fall in elevator";
    std::string FALL_ANIMATION = "hit ground";

    void Bind(Engine::Binder& b) override;
    void Start() override;
    void ListOutcomes(std::vector<LevelOutcome>& out) const override {
        out.push_back(LevelOutcome::Fail(FAIL_CODE, CAPTION_FIELD));
    }
    void ListAnimations(std::vector<Engine::AnimationUse>& out) const override;

private:
    Engine::Routine Fall();
};

}  // namespace Vorlund::Brackwater
