/*
 * Plays the policeman's animations on the skeleton of its own object when others call. Its one
 * piece of running state is IsDie, which the defeat methods raise and nothing here lowers. The
 * flag does not block later calls: RaiseGun would still play after Die1.
 */
#include "levels/prison/PoliceController.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/content/Binder.h"
#include "engine/content/ComponentRegistry.h"
#include "framework/signals/GameSignals.h"
#include "framework/signals/Signals.h"
#include "levels/common/Figure.h"

namespace Vorlund::Brackwater {

TOLLYBROOK_COMPONENT(PoliceController);

void PoliceController::Bind(Engine::Binder& b) {
    b.Field("policeDetectAnimation", policeDetectAnimation);
    b.Field("policeRaiseAnimation", policeRaiseAnimation);
    b.Field("policeBall1Animation", policeBall1Animation);
    b.Field("policeBall2Animation", policeBall2Animation);
    b.Field("policeDiscomfort", policeDiscomfort);
}

Engine::SkeletonAnimation* PoliceController::Figure() const { return GetComponent<Engine::SkeletonAnimation>(); }

// Loops the detect pose until another call replaces it, whereas Detect plays the same one once.
void PoliceController::Start() { Level::Play(Figure(), policeDetectAnimation, true); }

void PoliceController::Detect() { Level::Play(Figure(), policeDetectAnimation, false); }
void PoliceController::RaiseGun() { Level::Play(Figure(), policeRaiseAnimation, false); }
// Sound alone; the pose stays as it is.
void PoliceController::Shot() { Stick::Signals::Get<PlaySound>().Dispatch(SOUND_TYPE::MACHINE_GUN); }

void PoliceController::Die1() {
    Level::Play(Figure(), policeBall1Animation, false);
    // Raised as the animation starts, not when it ends, so he counts as beaten while still
    // falling.
    IsDie = true;
}

void PoliceController::Die2() {
    Level::Play(Figure(), policeBall2Animation, false);
    IsDie = true;
}

void PoliceController::Discomfort() {
    Level::Play(Figure(), policeDiscomfort, false);
    IsDie = true;
}

// Puts him out of the fight without a change of pose.
void PoliceController::ForceDie() { IsDie = true; }

void PoliceController::ListAnimations(std::vector<Engine::AnimationUse>& out) const {
    // Pointers spare copying the strings in the loop. A new animation field needs a place both
    // here and in Bind.
    for (const std::string* name : {&policeDetectAnimation, &policeRaiseAnimation, &policeBall1Animation,
                                    &policeBall2Animation, &policeDiscomfort})
        out.push_back({Figure(), *name});
}

}  // namespace Vorlund::Brackwater
