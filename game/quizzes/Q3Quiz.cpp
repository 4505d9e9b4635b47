/*
 * Referees the two-policemen tapping quiz. Q3Police calls SetFail for a wrong tap and CheckSuccess
 * after every tap it handles, while CheckFinally settles the matter when the time set by Countdown
 * runs out. IsFinished is the shared gate: once it is set, later taps and the final check change
 * nothing. A loss plays the shooting before the fail panel, and a win plays the death animation.
 */
#include "game/quizzes/Q3Quiz.h"

#include <fmt/format.h>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/content/Binder.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/visual/Text.h"
#include "framework/signals/GameSignals.h"
#include "framework/signals/Signals.h"
#include "game/flow/Case.h"
#include "game/flow/Config.h"
#include "game/profile/PlayOptions.h"
#include "game/quizzes/Q3Police.h"

namespace Vorlund::Brackwater {

TOLLYBROOK_COMPONENT(Q3Quiz);

void Q3Quiz::Bind(Engine::Binder& b) {
    b.Field("polices", polices);
    b.Field("readyObj", readyObj);
    b.Field("goalText", goalText);
    b.Field("successBoard", successBoard);
    b.Field("skipButton", skipButton);
    BindQuiz(b);
    b.Method(CHECK_FINALLY, &Q3Quiz::CheckFinally);
}

std::string Q3Quiz::GoalText() {
    // The 5 is written into the text, so it has to change together with Q3Police::SHOTS_FOR_DIE.
    return fmt::format("Tap on left police exactly 5 times, and the same for the right one in {} seconds",
                       PlayOptions::ReactionTime(QUIZ3_LIMIT_TIME));
}

void Q3Quiz::Start() {
    if (Engine::Text* goal = goalText.Get()) goal->text = GoalText();
    ShowSkipButton(skipButton.Get());
    StartRoutine(Countdown());
    LogQuizStart(QUIZ_ID);
}

Engine::Routine Q3Quiz::Countdown() {
    co_await ShowReadyText(readyObj, READY_LEAD_IN);
    // The quiz may already be over by now, since taps count during the ready text; CheckFinally
    // then returns at once.
    Invoke(CHECK_FINALLY, PlayOptions::ReactionTime(QUIZ3_LIMIT_TIME));
}

// Empty entries are skipped, and a list without policemen has nobody alive.
bool Q3Quiz::AnyAlive() const {
    for (const auto& police : polices)
        if (police && police->IsAlive) return true;
    return false;
}

void Q3Quiz::HideGoal() {
    if (Engine::Text* goal = goalText.Get()) goal->gameObject()->SetActive(false);
}

void Q3Quiz::SetFail() {
    if (IsFinished) return;
    isFail = true;
    // Set before the routine starts, so that no tap can win or fail again during the second before
    // the panel shows.
    IsFinished = true;
    StartRoutine(OpenFire());
}

Engine::Routine Q3Quiz::OpenFire() {
    for (const auto& police : polices) {
        auto* skeleton = police ? police->GetComponent<Engine::SkeletonAnimation>() : nullptr;
        if (skeleton) skeleton->State().SetAnimation(0, SHOT_ANIMATION, true);
    }
    Stick::Signals::Get<PlaySoundAdditional>().Dispatch(SOUND_TYPE::MACHINE_GUN);
    co_await Engine::Wait(FAIL_AFTER);
    // The quiz is finished already, so the shared Lose would refuse; the Case reports once.
    if (Case* quizCase = QuizCase()) quizCase->ShowFailPanelForActionQuiz(FAIL_CODE, Config::CAPTION_Q3);
}

// Policemen still standing are no failure here, as the player may have time left; only
// CheckFinally turns them into a loss.
void Q3Quiz::CheckSuccess() {
    if (IsFinished || AnyAlive()) return;
    ShowSuccess();
}

void Q3Quiz::CheckFinally() {
    if (IsFinished) return;
    if (AnyAlive())
        SetFail();
    else
        ShowSuccess();
}

void Q3Quiz::ShowSuccess() {
    // A refused win leaves the goal text and the policemen as they are.
    if (!Win(QUIZ_ID, successBoard.Get())) return;
    HideGoal();
    for (const auto& police : polices) {
        if (!police) continue;
        // Each policeman is made active first so that his death animation can be seen.
        police->gameObject()->SetActive(true);
        if (auto* skeleton = police->GetComponent<Engine::SkeletonAnimation>())
            skeleton->State().SetAnimation(0, Q3Police::ANIMATION_DEATH, false);
    }
}

}  // namespace Vorlund::Brackwater
