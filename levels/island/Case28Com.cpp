/*
 * Runs a fire that grows on a timer and shrinks when tapped. After a short intro, StartFire
 * schedules the growth, the tap hint and the board. If the fire reaches its full size first, the
 * hero dies and the case fails; otherwise the board opens, and the chosen item plays Talk. The
 * stopTap flag is set by whichever ending comes first and shuts out taps and the other ending.
 */
#include "levels/island/Case28Com.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/content/Binder.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/particles/ParticleSystem.h"
#include "framework/signals/GameSignals.h"
#include "framework/signals/Signals.h"
#include "levels/common/Figure.h"
#include "levels/common/LevelKit.h"
#include "levels/common/TapHint.h"

namespace Vorlund::Brackwater {

TOLLYBROOK_COMPONENT(Case28Com);

void Case28Com::Bind(Engine::Binder& b) {
    b.Field("fireParticle", fireParticle);
    b.Field("stickSkeleton", stickSkeleton);
    steps.Bind(b);
    b.Field("tapHint", tapHint);
    b.Field("selection", selection);
    b.Field("STICK_IN_SMALL_FIRE", STICK_IN_SMALL_FIRE);
    b.Field("STICK_IN_BIG_FIRE", STICK_IN_BIG_FIRE);
    b.Field("STICK_IN_TALK", STICK_IN_TALK);
    b.Method("Grow", &Case28Com::Grow);
    b.Method("ShowSelection", &Case28Com::ShowSelection);
}

void Case28Com::ListAnimations(std::vector<Engine::AnimationUse>& out) const {
    for (const std::string* name : {&STICK_IN_SMALL_FIRE, &STICK_IN_BIG_FIRE, &STICK_IN_TALK})
        out.push_back({stickSkeleton.Get(), *name});
}

// The size is kept only in the particle system; without one it reads as the minimum.
float Case28Com::FireSize() const { return fireParticle ? fireParticle->startLifetime : MIN_LIFE_TIME; }

void Case28Com::SetFireSize(float size) {
    if (fireParticle) fireParticle->startLifetime = size;
}

void Case28Com::Start() { StartRoutine(Intro()); }

Engine::Routine Case28Com::Intro() {
    steps.Show(0, {1, 2});
    co_await Engine::Wait(STEP1_AT);
    steps.Show(1, {0, 2});
    co_await Engine::Wait(FIRE_AFTER);
    StartFire();
}

void Case28Com::StartFire() {
    // Step 0 needs no hiding here, since Intro already hid it when showing step 1.
    steps.Show(2, {1});
    Stick::Signals::Get<PlaySoundLoop>().Dispatch(SOUND_TYPE::WOOD_BURNING);
    Level::Play(stickSkeleton.Get(), STICK_IN_SMALL_FIRE, true);
    SetFireSize(MIN_LIFE_TIME);
    if (tapHint) tapHint->StartPulses(HINT_FIRST, HINT_PERIOD, 0);
    Invoke("ShowSelection", BOARD_AT);
    Grow();
    InvokeRepeating("Grow", GROW_PERIOD, GROW_PERIOD);
}

void Case28Com::Grow() {
    // Reaching the maximum is not yet fatal: death starts on the next call, so a tap in between
    // can still save him.
    if (FireSize() < MAX_LIFE_TIME) {
        SetFireSize(FireSize() + LIFE_TIME_STEP);
    } else if (!isDie) {
        // Grow stays scheduled during the death, so this flag keeps Death from starting again.
        isDie = true;
        stopTap = true;
        StartRoutine(Death());
    }
}

void Case28Com::OnPointerDown(const Engine::PointerEvent&) {
    if (stopTap) return;
    // One tap undoes two growth steps; at the minimum or below it does nothing.
    if (FireSize() > MIN_LIFE_TIME) SetFireSize(FireSize() - 2 * LIFE_TIME_STEP);
}

void Case28Com::ShowSelection() {
    if (stopTap) return;
    // Ends the growth, so the fire holds its size while the board is open. The hint's pulses are
    // scheduled on its own component and are stopped separately.
    CancelInvoke();
    if (tapHint) tapHint->StopPulses();
    Level::ShowBoard(selection.Get());
    stopTap = true;
}

Engine::Routine Case28Com::Death() {
    Level::Play(stickSkeleton.Get(), STICK_IN_BIG_FIRE, true);
    co_await Engine::Wait(DEATH_TIME);
    Level::Fail(*this, DIE_IN_FIRE, "");
}

void Case28Com::ExecuteAction(int32_t itemId) { StartRoutine(Talk(itemId)); }

Engine::Routine Case28Com::Talk(int32_t itemId) {
    Level::Play(stickSkeleton.Get(), STICK_IN_TALK, false);
    co_await Engine::Wait(TALK_TIME);
    Level::Play(stickSkeleton.Get(), STICK_IN_SMALL_FIRE, true);
    if (itemId == 1 || itemId == 2) {
        bool big = false;
        for (int i = 0; i < FLARES; ++i) {
            SetFireSize(FireSize() + FLARE_STEP);
            // The flag starts the big-fire animation once, so later flares do not restart it.
            if (!big && FireSize() >= MAX_LIFE_TIME) {
                big = true;
                Level::Play(stickSkeleton.Get(), STICK_IN_BIG_FIRE, true);
            }
            co_await Engine::Wait(FLARE_PERIOD);
        }
    }
    Stick::Signals::Get<StopSound>().Dispatch();
}

// Death leaves the burning loop playing, so it is stopped here when the object is disabled.
void Case28Com::OnDisable() { Stick::Signals::Get<StopSound>().Dispatch(); }

}  // namespace Vorlund::Brackwater
