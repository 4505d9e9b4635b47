/*
 * Referees the boat quiz through signals. After the ready text Countdown opens the taps and has
 * the boat send the sharks off. A dying shark raises Q4CheckSuccess and one that touches the boat
 * raises Q4FailSignal, both of which are heard only while this component is enabled. A win is sent
 * back as Q4SuccessSignal, which stops the sharks.
 */
#include "game/quizzes/Q4Main.h"

#include "engine/content/Binder.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "framework/signals/GameSignals.h"
#include "framework/signals/Signals.h"
#include "game/flow/Config.h"
#include "game/quizzes/Q4Boat.h"
#include "game/quizzes/Q4Shark.h"

namespace Vorlund::Brackwater {

using Stick::Signals;

TOLLYBROOK_COMPONENT(Q4Main);

void Q4Main::Bind(Engine::Binder& b) {
    b.Field("successBoard", successBoard);
    b.Field("readyObj", readyObj);
    b.Field("goalObj", goalObj);
    b.Field("skipButton", skipButton);
    b.Field("sharkGroup", sharkGroup);
    b.Field("boat", boat);
    BindQuiz(b);
    b.Method("ShowSuccess", &Q4Main::ShowSuccess);
}

void Q4Main::OnEnable() {
    Signals::Get<Q4FailSignal>().AddListener(this, &Q4Main::ShowFail);
    Signals::Get<Q4CheckSuccess>().AddListener(this, &Q4Main::CheckSuccess);
}

void Q4Main::OnDisable() {
    Signals::Get<Q4FailSignal>().RemoveListener(this, &Q4Main::ShowFail);
    Signals::Get<Q4CheckSuccess>().RemoveListener(this, &Q4Main::CheckSuccess);
}

void Q4Main::Start() {
    ShowSkipButton(skipButton.Get());
    StartRoutine(Countdown());
    LogQuizStart(QUIZ_ID);
}

// The goal shows first, then READY and FIGHT; the sharks set off when the fight starts.
Engine::Routine Q4Main::Countdown() {
    if (goalObj) goalObj->SetActive(true);
    co_await ShowReadyText(readyObj, GOAL_LEAD_IN);
    // Q4Shark ignores taps until this is set, so it comes before the sharks set off.
    IsReady = true;
    if (boat) boat->StartGame();
}

// Every shark still shown must be dead; one that has just died still counts as shown.
void Q4Main::CheckSuccess() {
    if (IsFinished) return;
    if (sharkGroup) {
        const auto& sharks = sharkGroup->Children();
        for (const auto& child : sharks) {
            // Hidden children are sharks already finished with, and destroyed ones may still be in
            // the list.
            if (!child->ActiveSelf() || child->IsDestroyed()) continue;
            Engine::Log::Info("count = {0}", sharks.size());
            const Q4Shark* shark = child->GetComponent<Q4Shark>();
            // One living shark is enough to wait. A child without a Q4Shark does not hold up the
            // win, nor does a missing group.
            if (shark && shark->IsAlive) return;
        }
    }
    ShowSuccess();
}

void Q4Main::ShowSuccess() {
    if (!Win(QUIZ_ID, successBoard.Get())) return;
    if (goalObj) goalObj->SetActive(false);
    // Sent only after Win accepts, so a refused win does not stop the sharks.
    Signals::Get<Q4SuccessSignal>().Dispatch();
    Signals::Get<PlaySoundAdditional>().Dispatch(SOUND_TYPE::CHEERING);
}

// Several sharks reaching the boat sink it once.
void Q4Main::ShowFail() {
    // Checked before the crash sound, so a failure signal after the end stays silent.
    if (IsFinished) return;
    if (goalObj) goalObj->SetActive(false);
    Signals::Get<PlaySoundAdditional>().Dispatch(SOUND_TYPE::BOAT_CRASH);
    Lose(QUIZ_FAIL_CODE, Config::CAPTION_Q4);
}

}  // namespace Vorlund::Brackwater
