#pragma once
#include <cstdint>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/quizzes/ActionQuiz.h"

namespace Vorlund::Engine {
class AnimationState;
}

namespace Vorlund::Brackwater {

class Q6Box;

// The timing jump quiz: three taps inside the bar's narrowing window carry the hero over
// three gaps and win; one tap outside makes him fall and loses. No countdown, no skip.
class Q6Main final : public ActionQuiz {
public:
    static constexpr std::string_view ANIMATION_JUMP = "jump";
    static constexpr std::string_view FAIL_CODE = "Q6";
    static constexpr int32_t QUIZ_ID = 6;
    static constexpr float JUMP_DISTANCE = 2.1f;  // one gap between roofs, in the quiz's own units
    static constexpr float OUTCOME_AFTER = 2.0f;  // seconds from the tap to the next stage or the fail

    Engine::Ref<Engine::SceneObject> stickMan;
    Engine::Ref<Q6Box> q6Box;
    Engine::Ref<Engine::SceneObject> successBoard;

    void Bind(Engine::Binder& b) override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    void OnTapRight();
    void OnTapWrong();
    Engine::Routine JumpOver();
    Engine::Routine Fall();
    Engine::AnimationState* HeroState() const;
};

}  // namespace Vorlund::Brackwater
