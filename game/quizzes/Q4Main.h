/*
 * Declares the boat quiz's referee, whose public fields are filled from scene content through Bind
 * and whose checks are driven by the sharks' signals.
 */
#pragma once
#include <cstdint>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/quizzes/ActionQuiz.h"

namespace Vorlund::Brackwater {

class Q4Boat;

// The boat and shark quiz: every shark must be tapped to death before one reaches the boat.
class Q4Main final : public ActionQuiz {
public:
    static constexpr std::string_view QUIZ_FAIL_CODE = "q4";
    static constexpr int32_t QUIZ_ID = 4;
    // Seconds handed to ShowReadyText as its lead-in, while the goal is already on show.
    static constexpr float GOAL_LEAD_IN = 1.5f;

    Engine::Ref<Engine::SceneObject> successBoard;
    Engine::Ref<Engine::SceneObject> readyObj;
    Engine::Ref<Engine::SceneObject> goalObj;
    Engine::Ref<Engine::SceneObject> skipButton;
    Engine::Ref<Engine::SceneObject> sharkGroup;
    Engine::Ref<Q4Boat> boat;
    // False until the ready text has ended; Q4Shark reads it to ignore early taps.
    bool IsReady = false;

    void CheckSuccess();
    // Does not look at the sharks itself; CheckSuccess does that first.
    void ShowSuccess();
    void ShowFail();

    void Bind(Engine::Binder& b) override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Routine Countdown();
};

}  // namespace Vorlund::Brackwater
