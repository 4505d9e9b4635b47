/*
 * Shows the outcome of the elevator puzzle and passes its navigation on. BrokenButton and
 * ElevatorBreaker decide what happened and call ShowQuizFail, HealElevatorButton or
 * ShowQuizSuccess here. Next and Back run the callbacks held in the properties of the Case on the
 * same object, which Start looks up. A failure runs two separate routines, one hiding the mark and
 * one shaking the window, and their ids tell whether each is still under way.
 */
#include "game/quizzes/ElevatorQuiz.h"

#include <memory>

#include "engine/content/Binder.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/core/Random.h"
#include "framework/signals/GameSignals.h"
#include "framework/signals/Signals.h"
#include "game/flow/Case.h"
#include "game/flow/Config.h"
#include "game/quizzes/QuizProperty.h"
#include "services/analytics/GameAnalytics.h"

namespace Vorlund::Brackwater {

using Stick::Signals;

TOLLYBROOK_COMPONENT(ElevatorQuiz);

void ElevatorQuiz::Bind(Engine::Binder& b) {
    b.Field("successObject", successObject);
    b.Field("failObject", failObject);
    b.Field("questionObject", questionObject);
    b.Field("brokenButton", brokenButton);
    b.Field("chipObject", chipObject);
    b.Field("toolGroup", toolGroup);
    b.Field("windowObject", windowObject);
    b.Field("skipButton", skipButton);
    b.Field("objHint", objHint);
    b.Method("Next", &ElevatorQuiz::Next);
    b.Method("Back", &ElevatorQuiz::Back);
    b.Method("ShowQuizSuccess", &ElevatorQuiz::ShowQuizSuccess);
    b.Method("OpenHint", &ElevatorQuiz::OpenHint);
    b.Method("CloseHint", &ElevatorQuiz::CloseHint);
}

void ElevatorQuiz::Start() {
    caseCom = GetComponent<Case>();
    if (skipButton) skipButton->SetActive(Config::IS_DEBUG);
    Analytics::GameAnalytics::Instance().LogQuiz(QUIZ_ID, Analytics::QUIZ_STATE::START);
}

namespace {

// Gives null when there is no case or when its properties are of another type, so Next and Back
// then only play the click.
std::shared_ptr<const QuizProperty> PropertyOf(const Case* quizCase) {
    return quizCase ? std::dynamic_pointer_cast<const QuizProperty>(quizCase->Properties()) : nullptr;
}

}  // namespace

void ElevatorQuiz::Next() {
    Signals::Get<PlaySoundAdditional>().Dispatch(SOUND_TYPE::BUTTON_CLICK);
    // The local shared pointer keeps the properties alive while the callback runs, even if the
    // callback makes the case let go of them.
    if (auto property = PropertyOf(caseCom.Get()); property && property->nextEvent) property->nextEvent->Invoke();
}

void ElevatorQuiz::Back() {
    Signals::Get<PlaySoundAdditional>().Dispatch(SOUND_TYPE::BUTTON_CLICK);
    if (auto property = PropertyOf(caseCom.Get()); property && property->backEvent) property->backEvent->Invoke();
}

// Without a success board nothing happens at all: no sound and no analytics entry.
void ElevatorQuiz::ShowQuizSuccess() {
    if (!successObject) return;
    successObject->SetActive(true);
    if (toolGroup) toolGroup->SetActive(false);
    Signals::Get<PlaySoundAdditional>().Dispatch(SOUND_TYPE::CHEERING);
    Analytics::GameAnalytics::Instance().LogQuiz(QUIZ_ID, Analytics::QUIZ_STATE::SUCCESS);
}

void ElevatorQuiz::ShowQuizFail() {
    if (!failObject) return;
    failObject->SetActive(true);
    Signals::Get<PlaySoundAdditional>().Dispatch(SOUND_TYPE::BODY_HITTING);
    // A new failure shows its own mark for the whole time and shakes from the window's rest.
    StopRoutine(failHiding);
    // With failures at 0.0 and 0.3 seconds, the restarted wait hides the mark at 1.0 instead of
    // 0.7.
    failHiding = StartRoutine(HideFailLater());
    if (windowObject) {
        // The rest position is read only when no shake is running. Read in mid-shake, it would
        // take in the current offset and the window would settle there.
        if (shaking == 0) restPosition = windowObject->transform.localPosition;
        StopRoutine(shaking);
        shaking = StartRoutine(Shake());
    }
}

Engine::Routine ElevatorQuiz::HideFailLater() {
    co_await Engine::Wait(FAIL_SHOW_TIME);
    if (failObject) failObject->SetActive(false);
    failHiding = 0;
}

// The window settles back where it was, so repeated failures do not walk it off its place.
Engine::Routine ElevatorQuiz::Shake() {
    co_await Engine::MoveFor(SHAKE_TIME, [this](float) {
        // Each step is offset from the rest position and not from the last step, so the window
        // stays within 0.1 above or below it.
        if (windowObject)
            windowObject->transform.localPosition =
                restPosition + Engine::Vector3{0, Engine::Random::Range(-SHAKE_RANGE, SHAKE_RANGE), 0};
    });
    if (windowObject) windowObject->transform.localPosition = restPosition;
    // Zero means the window is at rest, so the next failure may read its position again.
    shaking = 0;
}

// Hides the broken button and the chip only; the success board waits for the power to be switched
// on.
void ElevatorQuiz::HealElevatorButton() {
    if (brokenButton) brokenButton->SetActive(false);
    if (chipObject) chipObject->SetActive(false);
    Signals::Get<PlaySoundAdditional>().Dispatch(SOUND_TYPE::HAMMER);
}

void ElevatorQuiz::OpenHint() {
    if (objHint) objHint->SetActive(true);
}

void ElevatorQuiz::CloseHint() {
    if (objHint) objHint->SetActive(false);
}

}  // namespace Vorlund::Brackwater
