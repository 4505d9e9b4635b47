#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Vorlund::Brackwater {

class QuizSection;

// The prison store: the guards close in at once (the police quiz), and once they are down
// the board offers the hiding places.
class C37Controller final : public Engine::Component {
public:
    Engine::Ref<QuizSection> quizSection;
    Engine::Ref<Engine::SceneObject> selection;

    // The quiz's next event.
    void ShowSelection();

    void Bind(Engine::Binder& b) override;
    void Start() override;
};

}  // namespace Vorlund::Brackwater
