/*
 * Plays the rope leap as a fixed sequence that ends in a fail. Swing drives it: the background
 * slides left under a looping run, the jump plays out, then the second step shows the fall.
 * SnapSound runs beside Swing during the fall, so the sound has its own clock.
 */
#include "levels/prison/Case18Controller.h"

#include "engine/anim/Done.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/content/Binder.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/core/SceneObject.h"
#include "framework/signals/GameSignals.h"
#include "framework/signals/Signals.h"
#include "game/flow/Config.h"
#include "levels/common/Figure.h"
#include "levels/common/LevelKit.h"

namespace Vorlund::Brackwater {

TOLLYBROOK_COMPONENT(Case18Controller);

void Case18Controller::Bind(Engine::Binder& b) {
    steps.Bind(b);
    b.Field("background", background);
    b.Field("stickSkeleton1", stickSkeleton1);
    b.Field("stickSkeleton2", stickSkeleton2);
}

void Case18Controller::ListAnimations(std::vector<Engine::AnimationUse>& out) const {
    out.push_back({stickSkeleton1.Get(), RUN_ANIMATION});
    out.push_back({stickSkeleton1.Get(), JUMP_ANIMATION});
    out.push_back({stickSkeleton2.Get(), FALL_ANIMATION});
}

void Case18Controller::Start() { StartRoutine(Swing()); }

Engine::Routine Case18Controller::Swing() {
    steps.Show(1);
    Level::Play(stickSkeleton1.Get(), RUN_ANIMATION, true);
    // The runner isn't moved here; the background covers 10 * 1.5 = 15 units, times LOCAL_SCALE,
    // to the left.
    co_await Engine::MoveFor(RUN_TIME, [this](float dt) {
        background->transform.Translate(-RUN_SPEED * Config::LOCAL_SCALE * dt, 0);
    });
    co_await Engine::Done(Level::Play(stickSkeleton1.Get(), JUMP_ANIMATION, false));

    steps.Show(2, {1});
    // Started, not awaited: the fall must begin at once while the sound comes half a second later.
    StartRoutine(SnapSound());
    co_await Engine::Done(Level::Play(stickSkeleton2.Get(), FALL_ANIMATION, false));
    Level::Freeze(stickSkeleton2.Get());
    Level::Fail(*this, FAIL_CODE, CAPTION_FIELD);
}

Engine::Routine Case18Controller::SnapSound() {
    co_await Engine::Wait(SNAP_AFTER);
    Stick::Signals::Get<PlaySound>().Dispatch(SOUND_TYPE::BROKEN_STRING);
}

}  // namespace Vorlund::Brackwater
