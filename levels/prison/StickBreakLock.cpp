/*
 * Steps the figure through its idle poses with a routine, while other calls put the hammer swing
 * or the satisfied pose in their place. The flag canSwitch is the gate: IdlePoses raises it,
 * DisableIdle lowers it, and the routine reads it before each further pose.
 */
#include "levels/prison/StickBreakLock.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/Done.h"
#include "engine/content/Binder.h"
#include "engine/content/ComponentRegistry.h"
#include "levels/common/Figure.h"

namespace Vorlund::Brackwater {

TOLLYBROOK_COMPONENT(StickBreakLock);

void StickBreakLock::Bind(Engine::Binder& b) {
    b.Field("idle1Anim", idle1Anim);
    b.Field("idle2Anim", idle2Anim);
    b.Field("idle3Anim", idle3Anim);
    b.Field("breakLockAnim", breakLockAnim);
    b.Field("satisfyAnim", satisfyAnim);
}

Engine::SkeletonAnimation* StickBreakLock::Figure() const { return GetComponent<Engine::SkeletonAnimation>(); }

void StickBreakLock::SwitchToIdle() {
    // Drops an earlier pose routine, so two never compete for the figure.
    StopAllRoutines();
    StartRoutine(IdlePoses());
}

Engine::Routine StickBreakLock::IdlePoses() {
    Level::Play(Figure(), idle1Anim, true);
    canSwitch = true;
    co_await Engine::Wait(WAIT_FOR_SWITCH);
    if (!canSwitch) co_return;
    co_await Engine::Done(Level::Play(Figure(), idle2Anim, false));
    // Lowering the flag during the second pose lets the routine end without starting the third.
    if (canSwitch) Level::Play(Figure(), idle3Anim, true);
}

// Needs DisableIdle beforehand; otherwise a waiting idle routine can put its next pose over the
// swing.
void StickBreakLock::BreakLock() { Level::Play(Figure(), breakLockAnim, false); }
void StickBreakLock::Satisfy() { Level::Play(Figure(), satisfyAnim, true); }

void StickBreakLock::ListAnimations(std::vector<Engine::AnimationUse>& out) const {
    for (const std::string* name : {&idle1Anim, &idle2Anim, &idle3Anim, &breakLockAnim, &satisfyAnim})
        out.push_back({Figure(), *name});
}

}  // namespace Vorlund::Brackwater
