/*
 * Flips the elevator's power on each press and shows the picture that matches. The press is also
 * where the puzzle is won: ElevatorBreaker reads isOk from the button and asks ElevatorQuiz for
 * the success board.
 */
#include "game/quizzes/ElevatorBreaker.h"

#include "engine/content/Binder.h"
#include "engine/content/ComponentRegistry.h"
#include "framework/signals/GameSignals.h"
#include "framework/signals/Signals.h"
#include "game/quizzes/BrokenButton.h"
#include "game/quizzes/ElevatorQuiz.h"

namespace Vorlund::Brackwater {

TOLLYBROOK_COMPONENT(ElevatorBreaker);

void ElevatorBreaker::Bind(Engine::Binder& b) {
    b.Field("offBreaker", offBreaker);
    b.Field("onBreaker", onBreaker);
    b.Field("elevatorQuiz", elevatorQuiz);
    b.Field("brokenButton", brokenButton);
    b.Field("isOn", isOn);
}

// The scene may bind isOn to either value, so the pictures are matched to it before the first
// press.
void ElevatorBreaker::Start() { ShowState(); }

void ElevatorBreaker::OnPointerDown(const Engine::PointerEvent&) {
    isOn = !isOn;
    Stick::Signals::Get<PlaySoundAdditional>().Dispatch(SOUND_TYPE::BUTTON_CLICK);
    ShowState();
    // isOn is already flipped here, so only switching on can win: off, repair, on succeeds, while
    // a press that cuts the power never does.
    if (isOn && brokenButton && brokenButton->isOk && elevatorQuiz) elevatorQuiz->ShowQuizSuccess();
}

void ElevatorBreaker::ShowState() {
    if (offBreaker) offBreaker->SetActive(!isOn);
    if (onBreaker) onBreaker->SetActive(isOn);
}

}  // namespace Vorlund::Brackwater
