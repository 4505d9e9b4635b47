#pragma once
#include <cstdint>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/quizzes/IQuiz.h"

namespace Vorlund::Brackwater {

class Case;

// The shared part of the quizzes that end through the quiz signals (police, Q3, boat and
// shark, timing jump). A quiz plugs in like this:
//   - its template is a popup whose root carries a Case (caseId = the popup's name) and the
//     quiz component; the success board's button calls "@:TheQuiz.Next";
//   - the quiz binds Next and Back with BindQuiz, logs its start with LogQuizStart, runs the
//     opening countdown with co_await ShowReadyText(readyObj, lead-in), and ends with Win or
//     Lose, which each count once: the first outcome sets IsFinished.
//   - a case opens it with a QuizSection ("quiz": template name, "nextEvent": what the case
//     does once the quiz is passed), from a board item or a level script's OpenQuiz.
// A quiz that does not end through the signals (no IQuiz) reads the QuizProperty its Case
// received and invokes its nextEvent or backEvent itself.
class ActionQuiz : public Engine::Component, public IQuiz {
public:
    static constexpr float READY_LEAD_IN = 0.5f;
    static constexpr float READY_TIME = 1.2f;
    static constexpr float FIGHT_TIME = 0.7f;
    static constexpr float READY_START_SCALE = 3.0f;
    static constexpr float READY_END_SCALE = 1.5f;

    bool IsFinished = false;

    // Back to the case: the quiz sections close the popup and run their callbacks.
    void Next() override;
    void Back() override;

    // The Case of the quiz popup, the one a loss is reported through.
    Case* QuizCase() const;

protected:
    void BindQuiz(Engine::Binder& b);
    void LogQuizStart(int32_t quizId) const;
    static void ShowSkipButton(Engine::SceneObject* skipButton);
    // The first outcome only: true when this call decided the quiz.
    bool Win(int32_t quizId, Engine::SceneObject* successBoard);
    bool Lose(std::string_view failCode, std::string_view caption);
    // "READY", then "FIGHT", each shrinking in from three times its size; hidden at the end.
    Engine::Routine ShowReadyText(Engine::Ref<Engine::SceneObject> readyObj, float leadIn);
};

}  // namespace Vorlund::Brackwater
