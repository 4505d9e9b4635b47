#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace Vorlund::Brackwater {

class Case;

// The elevator repair puzzle: power off, the right tool on the broken button, power on.
// A wrong move only shakes the window; there is no fail panel. It answers Next and Back
// through the callbacks its own case received, not through the quiz signals.
class ElevatorQuiz final : public Engine::Component {
public:
    static constexpr int32_t QUIZ_ID = 2;
    static constexpr float FAIL_SHOW_TIME = 0.7f;
    static constexpr float SHAKE_TIME = 0.5f;
    static constexpr float SHAKE_RANGE = 0.1f;

    Engine::Ref<Engine::SceneObject> successObject;
    Engine::Ref<Engine::SceneObject> failObject;
    Engine::Ref<Engine::SceneObject> questionObject;  // scene content only
    Engine::Ref<Engine::SceneObject> brokenButton;
    Engine::Ref<Engine::SceneObject> chipObject;
    Engine::Ref<Engine::SceneObject> toolGroup;
    Engine::Ref<Engine::SceneObject> windowObject;
    Engine::Ref<Engine::SceneObject> skipButton;
    Engine::Ref<Engine::SceneObject> objHint;

    void Next();
    void Back();
    void ShowQuizSuccess();
    void ShowQuizFail();
    void HealElevatorButton();
    void OpenHint();
    void CloseHint();

    void Bind(Engine::Binder& b) override;
    void Start() override;

private:
    Engine::Routine Shake();
    Engine::Routine HideFailLater();

    Engine::Ref<Case> caseCom;
    Engine::RoutineId failHiding = 0;
    Engine::RoutineId shaking = 0;
    Engine::Vector3 restPosition{};
};

}  // namespace Vorlund::Brackwater
