#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace Vorlund::Brackwater {

class QuizSection;

// The high roof: the hero looks across the gaps, the timing jump quiz opens, and once he is
// over them the board asks how he gets down.
class Case16Controller final : public Engine::Component {
public:
    static constexpr float LOOK_AROUND = 1.0f;  // seconds of scene before the quiz

    Engine::Ref<QuizSection> quizSection;
    Engine::Ref<Engine::SceneObject> selection;

    // The quiz's next event.
    void ShowSelection();

    void Bind(Engine::Binder& b) override;
    void Start() override;

private:
    Engine::Routine LookAcross();
};

}  // namespace Vorlund::Brackwater
