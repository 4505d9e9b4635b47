/*
 * Plays the hero's animations on the skeleton of his own object when others call, beginning with a
 * walking loop. Walking, idling and running loop; the shot, death and discomfort play once. A
 * press goes the other way, out to caseController, which is asked to show the selection.
 */
#include "levels/prison/StickController.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/content/Binder.h"
#include "engine/content/ComponentRegistry.h"
#include "framework/signals/GameSignals.h"
#include "framework/signals/Signals.h"
#include "levels/common/Figure.h"
#include "levels/common/TapHint.h"
#include "levels/prison/BubbeController.h"

namespace Vorlund::Brackwater {

TOLLYBROOK_COMPONENT(StickController);

void StickController::Bind(Engine::Binder& b) {
    b.Field("prisonerWalkAnimation", prisonerWalkAnimation);
    b.Field("prisonerIdleAnimation", prisonerIdleAnimation);
    b.Field("prisonerRunAnimation", prisonerRunAnimation);
    b.Field("prisonerDieAnimation", prisonerDieAnimation);
    b.Field("prisonerShootAnimation", prisonerShootAnimation);
    b.Field("prisonerDiscomfort", prisonerDiscomfort);
    b.Field("caseController", caseController);
    b.Field("tapObject", tapObject);
}

Engine::SkeletonAnimation* StickController::Figure() const { return GetComponent<Engine::SkeletonAnimation>(); }

void StickController::Start() { Level::Play(Figure(), prisonerWalkAnimation, true); }

// Idles and invites a tap; the hint is optional, and without it he just idles.
void StickController::Idle() {
    Level::Play(Figure(), prisonerIdleAnimation, true);
    if (tapObject) tapObject->StartPulses(0, TAP_PERIOD, TAP_PULSES);
}

// The same pose as Idle, but with no tap hint.
void StickController::IdleBeforeSmoke() { Level::Play(Figure(), prisonerIdleAnimation, true); }
void StickController::Shot() { Level::Play(Figure(), prisonerShootAnimation, false); }
void StickController::Die() { Level::Play(Figure(), prisonerDieAnimation, false); }
void StickController::Discomfort() { Level::Play(Figure(), prisonerDiscomfort, false); }

void StickController::Run() {
    // Starts a looping sound that no method of this class stops, so it runs on until something
    // else ends it.
    Stick::Signals::Get<PlaySoundLoop>().Dispatch(SOUND_TYPE::RUNNING);
    Level::Play(Figure(), prisonerRunAnimation, true);
}

void StickController::OnPointerDown(const Engine::PointerEvent&) {
    // Lock is read here alone: it holds back presses, but not calls to the pose methods.
    if (!Lock && caseController) caseController->ShowSelection();
}

void StickController::ListAnimations(std::vector<Engine::AnimationUse>& out) const {
    // Pointers to the fields avoid a string copy per pass. A new animation needs a place both here
    // and in Bind.
    for (const std::string* name : {&prisonerWalkAnimation, &prisonerIdleAnimation, &prisonerRunAnimation,
                                    &prisonerDieAnimation, &prisonerShootAnimation, &prisonerDiscomfort})
        out.push_back({Figure(), *name});
}

}  // namespace Vorlund::Brackwater
