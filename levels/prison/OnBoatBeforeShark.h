#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace Vorlund::Brackwater {

class QuizSection;

// Out at sea: the boat drifts on for a moment, the sharks attack (the boat quiz), and once
// they are beaten the board asks how he deals with the last one.
class OnBoatBeforeShark final : public Engine::Component {
public:
    static constexpr float DRIFT_TIME = 1.0f;  // seconds the boat moves before the quiz
    static constexpr float DRIFT_SPEED = 0.4f;  // world units a second

    Engine::Ref<QuizSection> quizSection;
    Engine::Ref<Engine::SceneObject> boat;
    Engine::Ref<Engine::SceneObject> selection;

    // The quiz's next event.
    void ShowSelection();

    void Bind(Engine::Binder& b) override;
    void Start() override;

private:
    Engine::Routine Drift();
};

}  // namespace Vorlund::Brackwater
