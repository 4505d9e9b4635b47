/*
 * Carries a quiz from its countdown to a single outcome and hands control back through signals or
 * its Case. Win and Lose share IsFinished, so whichever comes first decides. Winning only shows
 * the board and logs; the signal to move on is sent by Next, while a loss goes straight to the
 * Case found by QuizCase.
 */
#include "game/quizzes/ActionQuiz.h"

#include "engine/content/Binder.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Tween.h"
#include "engine/visual/Text.h"
#include "framework/signals/GameSignals.h"
#include "framework/signals/Signals.h"
#include "game/flow/Case.h"
#include "game/flow/Config.h"
#include "services/analytics/GameAnalytics.h"

namespace Vorlund::Brackwater {

using Stick::Signals;

void ActionQuiz::BindQuiz(Engine::Binder& b) {
    b.Method("Next", &ActionQuiz::Next);
    b.Method("Back", &ActionQuiz::Back);
}

void ActionQuiz::Next() {
    Signals::Get<PlaySoundAdditional>().Dispatch(SOUND_TYPE::BUTTON_CLICK);
    Signals::Get<FireQuizNextEvent>().Dispatch();
}

void ActionQuiz::Back() {
    Signals::Get<PlaySoundAdditional>().Dispatch(SOUND_TYPE::BUTTON_CLICK);
    Signals::Get<FireQuizBackEvent>().Dispatch();
}

Case* ActionQuiz::QuizCase() const {
    // The climb starts at the quiz's own object, so the nearest Case wins; null when no ancestor
    // has one.
    for (Engine::SceneObject* object = gameObject(); object; object = object->Parent())
        if (Case* found = object->GetComponent<Case>()) return found;
    return nullptr;
}

void ActionQuiz::LogQuizStart(int32_t quizId) const {
    Analytics::GameAnalytics::Instance().LogQuiz(quizId, Analytics::QUIZ_STATE::START);
}

void ActionQuiz::ShowSkipButton(Engine::SceneObject* skipButton) {
    if (skipButton) skipButton->SetActive(Config::IS_DEBUG);
}

bool ActionQuiz::Win(int32_t quizId, Engine::SceneObject* successBoard) {
    if (IsFinished) return false;
    IsFinished = true;
    if (successBoard) successBoard->SetActive(true);
    Analytics::GameAnalytics::Instance().LogQuiz(quizId, Analytics::QUIZ_STATE::SUCCESS);
    return true;
}

bool ActionQuiz::Lose(std::string_view failCode, std::string_view caption) {
    if (IsFinished) return false;
    IsFinished = true;
    // Without a Case the quiz still counts as lost: IsFinished stays set and the result is true,
    // with only a warning logged.
    if (Case* quizCase = QuizCase())
        quizCase->ShowFailPanelForActionQuiz(failCode, caption);
    else
        Engine::Log::Warning("quiz '{}' lost without a Case to report it", Owner().name);
    return true;
}

Engine::Routine ActionQuiz::ShowReadyText(Engine::Ref<Engine::SceneObject> readyObj, float leadIn) {
    if (readyObj) readyObj->SetActive(false);
    co_await Engine::Wait(leadIn);
    struct Step {
        const char* text;
        float seconds;
    };
    // The waits run even without readyObj, so the countdown keeps its length: with READY_LEAD_IN
    // it is 0.5 + 1.2 + 0.7 = 2.4 seconds.
    for (const Step step : {Step{"READY", READY_TIME}, Step{"FIGHT", FIGHT_TIME}}) {
        if (readyObj) {
            readyObj->SetActive(true);
            if (auto* text = readyObj->GetComponent<Engine::Text>()) text->text = step.text;
            // Each word has to restart from the large scale, because the tween for the word before
            // it shrinks this same object.
            readyObj->transform.localScale = {READY_START_SCALE, READY_START_SCALE, READY_START_SCALE};
            Engine::Tween::Scale(*readyObj, READY_END_SCALE, step.seconds);
        }
        co_await Engine::Wait(step.seconds);
    }
    if (readyObj) readyObj->SetActive(false);
}

}  // namespace Vorlund::Brackwater
