/*
 * Turns taps into hammer swings and moves the level on once the lock gives way. OnPointerDown
 * starts Hit, which plays the swing, counts it, and either returns to idle or plays the breaking
 * animation.
 */
#include "levels/prison/BreakLock.h"

#include "engine/anim/Done.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/content/Binder.h"
#include "engine/content/ComponentRegistry.h"
#include "framework/signals/GameSignals.h"
#include "framework/signals/Signals.h"
#include "levels/common/Figure.h"
#include "levels/common/LevelKit.h"
#include "levels/common/TapHint.h"
#include "levels/prison/StickBreakLock.h"

namespace Vorlund::Brackwater {

TOLLYBROOK_COMPONENT(BreakLock);

void BreakLock::Bind(Engine::Binder& b) {
    b.Field("tapObject", tapObject);
    b.Field("stickCom", stickCom);
    b.Field("normalState", normalState);
    b.Field("beingBreakedState", beingBreakedState);
    b.Field("brokenState", brokenState);
    b.Method("UnlockTap", &BreakLock::UnlockTap);
    b.Method("HammerSound", &BreakLock::HammerSound);
}

Engine::SkeletonAnimation* BreakLock::Figure() const { return GetComponent<Engine::SkeletonAnimation>(); }

void BreakLock::Start() {
    Level::Play(Figure(), normalState, true);
    if (tapObject) tapObject->StartPulses(0, HINT_PERIOD, HINT_PULSES);
}

void BreakLock::OnPointerDown(const Engine::PointerEvent&) {
    // Two separate guards: broken shuts taps out for good, tapLock only until UnlockTap runs.
    if (broken || tapLock) return;
    tapLock = true;
    stickCom->BreakLock();
    StartRoutine(Hit());
    // Invoke finds the method by the string registered in Bind, so the two must match.
    Invoke("UnlockTap", TAP_LOCK_TIME);
}

void BreakLock::UnlockTap() { tapLock = false; }

void BreakLock::HammerSound() { Stick::Signals::Get<PlaySound>().Dispatch(SOUND_TYPE::HAMMER); }

Engine::Routine BreakLock::Hit() {
    stickCom->DisableIdle();
    Invoke("HammerSound", HAMMER_SOUND_AT);
    co_await Engine::Done(Level::Play(Figure(), beingBreakedState, false));
    // Counted only after the swing's animation has ended.
    ++count;
    // With MAX_HIT at 1 the first hit makes count 1, so this is skipped and the lock breaks; with
    // 3, the first two hits would return here.
    if (count < MAX_HIT) {
        Level::Play(Figure(), normalState, true);
        stickCom->SwitchToIdle();
        co_return;
    }
    stickCom->Satisfy();
    // Set before the last animation, so that a tap during it cannot start another hit.
    broken = true;
    co_await Engine::Done(Level::Play(Figure(), brokenState, false));
    Level::Next(*this, 0);
}

void BreakLock::ListAnimations(std::vector<Engine::AnimationUse>& out) const {
    for (const std::string* name : {&normalState, &beingBreakedState, &brokenState}) out.push_back({Figure(), *name});
}

}  // namespace Vorlund::Brackwater
