/*
 * Runs the rooftop ending as three chained routines, in which Step1 starts Step2 and Step2 starts
 * Step3 as its last act. TakeOff and Fly run beside them, so the helicopters and the balloon move
 * while the main chain goes on waiting. The chain ends in a success: the achievement and the music
 * come first, the panel later through a scheduled call. Disabling the component asks for the home
 * music again.
 */
#include "levels/prison/Case19Controller.h"

#include "engine/anim/Done.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/content/Binder.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/core/SceneObject.h"
#include "framework/signals/GameSignals.h"
#include "framework/signals/Signals.h"
#include "game/profile/UserProfile.h"
#include "levels/common/Figure.h"
#include "levels/common/LevelKit.h"

namespace Vorlund::Brackwater {

TOLLYBROOK_COMPONENT(Case19Controller);

void Case19Controller::Bind(Engine::Binder& b) {
    b.Field("elevatorSkeleton", elevatorSkeleton);
    b.Field("helicopterStep1Skeleton", helicopterStep1Skeleton);
    b.Field("helicopter1", helicopter1);
    b.Field("helicopter2", helicopter2);
    b.Field("police1SkeletonForStep1", police1SkeletonForStep1);
    b.Field("police2SkeletonForStep1", police2SkeletonForStep1);
    b.Field("police1Skeleton", police1Skeleton);
    b.Field("police2Skeleton", police2Skeleton);
    steps.Bind(b);
    b.Field("background", background);
    b.Field("baloon", baloon);
    // Invoke names these two by string, so the names here must match those in Step1 and Step3.
    b.Method("ElevatorDoorSound", &Case19Controller::ElevatorDoorSound);
    b.Method("ShowSuccess", &Case19Controller::ShowSuccess);
}

void Case19Controller::ListAnimations(std::vector<Engine::AnimationUse>& out) const {
    out.push_back({elevatorSkeleton.Get(), std::string(ELEVATOR_OPEN)});
    out.push_back({helicopterStep1Skeleton.Get(), std::string(HELI_TAKE_OFF)});
    out.push_back({police1SkeletonForStep1.Get(), std::string(POLICE1_TALK)});
    out.push_back({police2SkeletonForStep1.Get(), std::string(POLICE2_TALK)});
    for (std::string_view name : {POLICE_STOP, POLICE_WAVE}) out.push_back({police1Skeleton.Get(), std::string(name)});
    for (std::string_view name : {POLICE_RUN, POLICE_STOP, POLICE_WAVE})
        out.push_back({police2Skeleton.Get(), std::string(name)});
}

void Case19Controller::Start() {
    steps.Show(1, {2, 3});
    StartRoutine(Step1());
}

Engine::Routine Case19Controller::Fly(Engine::SceneObject* target, float speed, float duration) {
    // A null target doesn't shorten the wait: the routine still lasts the full duration and moves
    // nothing.
    co_await Engine::MoveFor(duration, [target, speed](float dt) {
        if (target) target->transform.Translate(speed * dt, 0);
    });
}

Engine::Routine Case19Controller::Step1() {
    Level::Freeze(elevatorSkeleton.Get());
    // The take-off runs in parallel, so the lift's timing doesn't depend on how long the
    // helicopter animation is.
    StartRoutine(TakeOff());
    co_await Engine::Wait(ELEVATOR_OPENS_AT);
    Level::SetTimeScale(elevatorSkeleton.Get(), 1);
    Level::Play(elevatorSkeleton.Get(), ELEVATOR_OPEN, false);
    // Counted from the start of the routine, the doors open at 5 s, the talk starts at 6 s, this
    // sound comes at 7.7 s and Step2 begins at 12 s.
    Invoke("ElevatorDoorSound", DOOR_SOUND_AFTER);
    co_await Engine::Wait(TALK_AFTER);
    Level::Play(police1SkeletonForStep1.Get(), POLICE1_TALK, false);
    Level::Play(police2SkeletonForStep1.Get(), POLICE2_TALK, false);
    co_await Engine::Wait(TALK_TIME);
    StartRoutine(Step2());
}

void Case19Controller::ElevatorDoorSound() {
    Stick::Signals::Get<PlaySoundAdditional>().Dispatch(SOUND_TYPE::ELEVATOR_DOOR);
}

Engine::Routine Case19Controller::TakeOff() {
    Stick::Signals::Get<PlaySound>().Dispatch(SOUND_TYPE::HELICOPTER_INSIDE);
    co_await Engine::Done(Level::Play(helicopterStep1Skeleton.Get(), HELI_TAKE_OFF, false));
    Stick::Signals::Get<PlaySoundLoop>().Dispatch(SOUND_TYPE::HELICOPTER_FLY);
    // 50 * 0.15 = 7.5 units per second, about 6.75 units in 0.9 s.
    co_await Fly(helicopter1.Get(), HELI_FLY_SPEED * speed, HELI_FLY_TIME);
}

Engine::Routine Case19Controller::Step2() {
    steps.Show(2, {1});
    float elapsed = 0;
    bool running = false;
    co_await Engine::MoveFor(CHASE_TIME, [this, &elapsed, &running](float dt) {
        // Moves 100 * 0.15 = 15 units per second to the left, about 12 units over the chase.
        if (background) background->transform.Translate(-CHASE_SPEED * speed * dt, 0);
        elapsed += dt;
        if (!running && elapsed > RUN_FROM) {
            running = true;
            Level::Play(police2Skeleton.Get(), POLICE_RUN, true);
        }
    });
    StartRoutine(Fly(helicopter2.Get(), HELI2_SPEED, HELI2_TIME));
    Level::Play(police1Skeleton.Get(), POLICE_STOP, false);
    co_await Engine::Wait(STOP_GAP);
    // Waits for the second officer's stop to finish, since the wave goes to the same skeleton and
    // would cut it off.
    co_await Engine::Done(Level::Play(police2Skeleton.Get(), POLICE_STOP, false));
    Level::Play(police2Skeleton.Get(), POLICE_WAVE, true);
    co_await Engine::Wait(STOP_GAP);
    Level::Play(police1Skeleton.Get(), POLICE_WAVE, true);
    co_await Engine::Wait(WAVE_TIME);
    StartRoutine(Step3());
}

Engine::Routine Case19Controller::Step3() {
    Stick::Signals::Get<StopSound>().Dispatch();
    steps.Show(3, {1, 2});
    // The flight takes 10 s but isn't awaited; the success is called about 6 s in, while the
    // balloon is still on its way.
    StartRoutine(Fly(baloon.Get(), -BALLOON_SPEED, BALLOON_TIME));
    co_await Engine::Wait(SUCCESS_AFTER);
    UserProfile::SetArchivement(ARCHIVE_TYPE::UP_ENDING);
    Stick::Signals::Get<PlayBackgroundMusic>().Dispatch(BACKGROUND_TYPE::BG_UP);
    Invoke("ShowSuccess", PANEL_AFTER);
}

void Case19Controller::ShowSuccess() { Level::Succeed(*this); }

void Case19Controller::OnDisable() { Stick::Signals::Get<PlayBackgroundMusic>().Dispatch(BACKGROUND_TYPE::BG_HOME); }

}  // namespace Vorlund::Brackwater
