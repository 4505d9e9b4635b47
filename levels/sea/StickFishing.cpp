/*
 * Counts presses as pulls on the line and fails the level on the third. Start launches Prepare and
 * schedules the hint. OnPointerDown takes a press only while lockFishing is clear, sets it, and
 * hands over to Pull, which clears it again, or to Hooked, which does not.
 */
#include "levels/sea/StickFishing.h"

#include "engine/anim/Done.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/content/Binder.h"
#include "engine/content/ComponentRegistry.h"
#include "levels/common/Figure.h"
#include "levels/common/LevelKit.h"
#include "levels/common/TapHint.h"

namespace Vorlund::Brackwater {

TOLLYBROOK_COMPONENT(StickFishing);

void StickFishing::Bind(Engine::Binder& b) {
    b.Field("preparePull", preparePull);
    b.Field("cachedShark", cachedShark);
    b.Field("bePulled", bePulled);
    b.Field("idle", idle);
    b.Field("tapObject", tapObject);
    // Start schedules this through Invoke by the same name, so the two strings must match.
    b.Method("ShowHint", &StickFishing::ShowHint);
}

Engine::SkeletonAnimation* StickFishing::Figure() const { return GetComponent<Engine::SkeletonAnimation>(); }

void StickFishing::Start() {
    Invoke("ShowHint", HINT_AT);
    StartRoutine(Prepare());
}

void StickFishing::ShowHint() {
    if (tapObject) tapObject->Pulse();
}

Engine::Routine StickFishing::Prepare() {
    Level::Play(Figure(), preparePull, true);
    co_await Engine::Wait(DELAY_IDLE);
    Level::Play(Figure(), idle, true);
}

void StickFishing::OnPointerDown(const Engine::PointerEvent&) {
    if (lockFishing) return;
    Level::Play(Figure(), preparePull, true);
    // Locked before the routine starts, so presses during a pull are neither counted nor able to
    // restart it.
    lockFishing = true;
    ++pullCount;
    // Presses one and two run Pull; the third reaches MAX_PULL and runs Hooked.
    StartRoutine(pullCount >= MAX_PULL ? Hooked() : Pull());
}

Engine::Routine StickFishing::Pull() {
    co_await Engine::Wait(PULL_LOCK_TIME);
    lockFishing = false;
    // The remaining 2 - 1.5 = 0.5 s brings the idle DELAY_IDLE after the press, while the lock has
    // already opened.
    co_await Engine::Wait(DELAY_IDLE - PULL_LOCK_TIME);
    Level::Play(Figure(), idle, true);
}

// Taps stay locked from here on.
Engine::Routine StickFishing::Hooked() {
    Level::Play(Figure(), cachedShark, false);
    co_await Engine::Wait(1.5f);
    Level::Play(Figure(), bePulled, false);
    // The failure comes 1.5 + 2 = 3.5 s after the third press.
    co_await Engine::Wait(2.0f);
    Level::Fail(*this, FISHING_DIE, "CASE26_CAPTION");
}

void StickFishing::ListAnimations(std::vector<Engine::AnimationUse>& out) const {
    for (const std::string* name : {&preparePull, &cachedShark, &bePulled, &idle}) out.push_back({Figure(), *name});
}

}  // namespace Vorlund::Brackwater
