/*
 * Runs a race between a press and a timer. Start hides the board, starts the hint pulses and
 * launches Attack, while Update watches for the press. Two flags settle the race: isShowSelection,
 * set by the press, makes Attack give up, and isSharkAttack, set by Attack, makes Update ignore
 * presses. If the timer wins and nothing is selected yet, Attack schedules StickAttack and starts
 * Lunge, which ends in the failure.
 */
#include "levels/sea/BeforeShark.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/content/Binder.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "framework/signals/GameSignals.h"
#include "framework/signals/Signals.h"
#include "game/flow/Case.h"
#include "game/profile/PlayOptions.h"
#include "levels/common/Figure.h"
#include "levels/common/LevelKit.h"
#include "levels/common/TapHint.h"

namespace Vorlund::Brackwater {

TOLLYBROOK_COMPONENT(BeforeShark);

void BeforeShark::Bind(Engine::Binder& b) {
    b.Field("caseCom", caseCom);
    b.Field("shark", shark);
    b.Field("stickSkeleton", stickSkeleton);
    b.Field("selection", selection);
    b.Field("tapHint", tapHint);
    // The name must match the string that Attack passes to Invoke.
    b.Method("StickAttack", &BeforeShark::StickAttack);
}

void BeforeShark::ListAnimations(std::vector<Engine::AnimationUse>& out) const {
    out.push_back({stickSkeleton.Get(), std::string(STICK_SHARK_ATTACK)});
    out.push_back({SharkSkeleton(), std::string(SHARK_SHARK_ATTACK)});
}

// Gives null when shark is not set, and the callers pass that on unchecked.
Engine::SkeletonAnimation* BeforeShark::SharkSkeleton() const {
    return shark ? shark->GetComponent<Engine::SkeletonAnimation>() : nullptr;
}

void BeforeShark::Start() {
    Level::HideBoard(selection.Get());
    if (tapHint) tapHint->StartPulses(HINT_FIRST, HINT_PERIOD, HINT_PULSES);
    StartRoutine(Attack());
}

void BeforeShark::Update() {
    // Only the first press counts: a later one (the tap that picks an item) must not bring
    // the hidden board back.
    if (isSharkAttack || isShowSelection || !Engine::Input::GetMouseButtonDown(0)) return;
    isShowSelection = true;
    CancelInvoke();
    if (tapHint) tapHint->StopPulses();
    Level::ShowBoard(selection.Get());
}

Engine::Routine BeforeShark::Attack() {
    // ATTACK_TIME goes through PlayOptions::ReactionTime first, so the wait is whatever that
    // returns.
    co_await Engine::Wait(PlayOptions::ReactionTime(ATTACK_TIME));
    if (isShowSelection) co_return;
    // Set before the lunge begins, so a late press can no longer open the board over it.
    isSharkAttack = true;
    Case* window = caseCom ? caseCom.Get() : Level::CaseOf(*this);
    if (window && window->Selected()) co_return;
    Level::HideBoard(selection.Get());
    // The recoil comes 0.3 s in, just after the 0.2 s lunge movement and well before the failure
    // at about 1.2 s.
    Invoke("StickAttack", STICK_ATTACK_AT);
    StartRoutine(Lunge());
}

void BeforeShark::StickAttack() { Level::Play(stickSkeleton.Get(), STICK_SHARK_ATTACK, false); }

Engine::Routine BeforeShark::Lunge() {
    Stick::Signals::Get<PlaySound>().Dispatch(SOUND_TYPE::SPLASH);
    Level::Play(SharkSkeleton(), SHARK_SHARK_ATTACK, false);
    // The x steps add up to about -25 × 0.2 = -5 units.
    co_await Engine::MoveFor(LUNGE_TIME, [this](float dt) {
        if (shark) shark->transform.Translate(LUNGE_SPEED_X * dt, LUNGE_RISE);
    });
    co_await Engine::Wait(FAIL_AFTER_LUNGE);
    Level::Fail(*this, FAIL_CODE, FAIL_CAPTION);
}

}  // namespace Vorlund::Brackwater
