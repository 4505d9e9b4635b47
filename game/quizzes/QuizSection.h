#pragma once
#include <memory>
#include <string>

#include "engine/content/Callbacks.h"
#include "engine/core/Component.h"
#include "game/quizzes/QuizProperty.h"

namespace Vorlund::Brackwater {

// Opens a quiz popup over the case window and brings the case back when the quiz is passed
// (FireQuizNextEvent) or left (FireQuizBackEvent), then runs the case's own callbacks.
// Sits on a selection item (the pick opens the quiz) or on a level script's object.
class QuizSection final : public Engine::Component {
public:
    bool quizUsed = true;
    std::string quiz;  // the quiz template, also the popup's name
    std::shared_ptr<Engine::Callbacks> nextEvent = std::make_shared<Engine::Callbacks>();
    std::shared_ptr<Engine::Callbacks> backEvent = std::make_shared<Engine::Callbacks>();

    // Opens the quiz when its template carries an IQuiz component; logs an error otherwise.
    void OpenQuiz();
    // Hides the case window and opens the quiz popup, without checking the template.
    void OpenQuizPopup();
    void CloseQuiz();
    std::shared_ptr<QuizProperty> BuildQuizProperty() const;
    // Whether the quiz this section opened is still waiting for its outcome.
    bool IsQuizOpen() const { return quizOpen; }

    void Bind(Engine::Binder& b) override;
    void Awake() override;
    void OnDestroy() override;

private:
    bool TemplateHasQuiz() const;
    void OnQuizNext();
    void OnQuizBack();

    bool listening = false;
    bool quizOpen = false;
};

}  // namespace Vorlund::Brackwater
