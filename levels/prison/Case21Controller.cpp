/*
 * Runs a keep-still scene with two possible ends. Hide is the untouched path: glide the camera,
 * play the hiding, wind it back, go to the next case. MakePoliceNoticed is the other: it sets
 * isNoticed, turns the camera back and starts Noticed, which fails the level. The two paths share
 * isNoticed, and Hide checks it before it calls AutoNext, so that a noticed player isn't also sent
 * on.
 */
#include "levels/prison/Case21Controller.h"

#include "engine/anim/Done.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/TrackEntry.h"
#include "engine/content/Binder.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "framework/signals/GameSignals.h"
#include "framework/signals/Signals.h"
#include "game/flow/Config.h"
#include "levels/common/Figure.h"
#include "levels/common/LevelKit.h"

namespace Vorlund::Brackwater {

TOLLYBROOK_COMPONENT(Case21Controller);

Case21Controller::Case21Controller() : CAMERA_DISTANCE{10.8f * Config::LOCAL_SCALE, 0, 0} {}

void Case21Controller::Bind(Engine::Binder& b) {
    b.Field("stickSkeleton", stickSkeleton);
    b.Field("policeSkeleton", policeSkeleton);
    b.Field("hint", hint);
    b.Field("stickCamera", stickCamera);
    b.Method("ManholeOpen", &Case21Controller::ManholeOpen);
    b.Method("ManholeRemove", &Case21Controller::ManholeRemove);
}

void Case21Controller::ListAnimations(std::vector<Engine::AnimationUse>& out) const {
    out.push_back({stickSkeleton.Get(), std::string(UNDER_RECYCLE_ANIM)});
    out.push_back({policeSkeleton.Get(), std::string(TYPING_ANIM)});
}

void Case21Controller::Start() {
    if (hint) hint->SetActive(false);
    Level::Play(policeSkeleton.Get(), TYPING_ANIM, false);
    StartRoutine(Hide());
}

Engine::Routine Case21Controller::Hide() {
    co_await Engine::Wait(GLIDE_AFTER);
    // Noticed already: the camera stays on the officer.
    if (isNoticed) co_return;
    co_await Glide();
    if (hint) hint->SetActive(true);
    auto hiding = Level::Play(stickSkeleton.Get(), UNDER_RECYCLE_ANIM, false);
    Invoke("ManholeOpen", MANHOLE_OPEN_AT);
    // Both delays count from the start of the hiding, so the second sound comes at 3 + 5 = 8 s.
    Invoke("ManholeRemove", MANHOLE_OPEN_AT + MANHOLE_REMOVE_AFTER);
    co_await Engine::Done(hiding);
    Stick::Signals::Get<StopSound>().Dispatch();
    if (!hiding) co_return;
    // He sinks back into the bin: the hiding plays backwards down to REWIND_TO.
    float t = hiding->AnimationTime();
    // From here the time is set by hand, so the entry's own clock is stopped, or the two would
    // work against each other.
    hiding->SetTimeScale(0);
    // If the clip ended at 5 s, this takes about 4 s to come down to 1 s; a notice breaks it off
    // on the next pass.
    while (t > REWIND_TO && !isNoticed) {
        t -= Engine::Time::DeltaTime();
        hiding->SetTrackTime(t);
        co_await Engine::NextFrame();
    }
    if (!isNoticed) Level::AutoNext(*this);
}

Engine::Routine Case21Controller::Glide() {
    if (!stickCamera) co_return;
    const Engine::Vector3 from = stickCamera->transform.localPosition;
    IsCameraMoving = true;
    hasGlided = true;
    for (float f = 0; f <= 1; f += GLIDE_STEP) {
        // Set from the saved start, not added to the last position: an f of 0.5 is 5.4 *
        // LOCAL_SCALE along x. The pace is per frame, not per second.
        stickCamera->transform.localPosition = from + CAMERA_DISTANCE * f;
        co_await Engine::NextFrame();
    }
    IsCameraMoving = false;
}

void Case21Controller::ManholeOpen() {
    Stick::Signals::Get<ChangeVolume>().Dispatch(SOUND_VOLUME);
    Stick::Signals::Get<PlaySound>().Dispatch(SOUND_TYPE::MANHOLE_OPEN);
}

void Case21Controller::ManholeRemove() {
    Stick::Signals::Get<ChangeVolume>().Dispatch(SOUND_VOLUME);
    Stick::Signals::Get<PlaySound>().Dispatch(SOUND_TYPE::MANHOLE_REMOVE);
}

void Case21Controller::MakePoliceNoticed() {
    isNoticed = true;
    if (hint) hint->SetActive(false);
    // Back from the bin to the officer; before the glide the camera is still on him.
    if (stickCamera && hasGlided) stickCamera->transform.localPosition -= CAMERA_DISTANCE;
    // The typing starts again from 3 s into its clip, and Noticed then waits 2 s before the fail.
    if (auto typing = Level::Play(policeSkeleton.Get(), TYPING_ANIM, false)) typing->SetTrackTime(NOTICED_TYPING_FROM);
    StartRoutine(Noticed());
}

Engine::Routine Case21Controller::Noticed() {
    co_await Engine::Wait(FAIL_AFTER_NOTICE);
    Level::Fail(*this, FAIL_CODE, FAIL_CAPTION);
}

}  // namespace Vorlund::Brackwater
