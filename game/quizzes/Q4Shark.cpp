/*
 * Moves a shark to the boat and lets the player tap it to death. Q4Start gives the target and
 * starts the movement; Q4FailSignal and Q4SuccessSignal stop it. Taps use up heart until Die hides
 * the body, and after a delay HideShark asks Q4Main to check for a win. Touching the boat raises
 * the failure instead.
 */
#include "game/quizzes/Q4Shark.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/content/Binder.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/core/Random.h"
#include "engine/core/Routine.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tween.h"
#include "framework/signals/GameSignals.h"
#include "framework/signals/Signals.h"
#include "game/flow/Config.h"
#include "game/quizzes/Q4Main.h"

namespace Vorlund::Brackwater {

using Stick::Signals;

TOLLYBROOK_COMPONENT(Q4Shark);

namespace {

// Works on a lower-case copy, so "Hero_Boat" matches and the object's own name is untouched. The
// lambda takes unsigned char because tolower is undefined for negative values.
bool NamesBoat(std::string name) {
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    return name.find("boat") != std::string::npos;
}

Engine::Routine SwimAfter(float delay, Engine::Ref<Engine::SkeletonAnimation> skeleton) {
    co_await Engine::Wait(delay);
    // The skeleton is tested after the wait, as it may be gone by then.
    if (skeleton) skeleton->State().SetAnimation(0, Q4Shark::SWIM_ANIMATION, true);
}

}  // namespace

void Q4Shark::Bind(Engine::Binder& b) {
    b.Field("main", main);
    b.Field("boomObj", boomObj);
    b.Method("HideShark", &Q4Shark::HideShark);
}

void Q4Shark::Start() { skeleton = GetComponent<Engine::SkeletonAnimation>(); }

void Q4Shark::OnEnable() {
    Signals::Get<Q4Start>().AddListener(this, &Q4Shark::StartMoving);
    Signals::Get<Q4FailSignal>().AddListener(this, &Q4Shark::StopMoving);
    Signals::Get<Q4SuccessSignal>().AddListener(this, &Q4Shark::StopMoving);
}

void Q4Shark::OnDisable() {
    Signals::Get<Q4Start>().RemoveListener(this, &Q4Shark::StartMoving);
    Signals::Get<Q4FailSignal>().RemoveListener(this, &Q4Shark::StopMoving);
    Signals::Get<Q4SuccessSignal>().RemoveListener(this, &Q4Shark::StopMoving);
}

void Q4Shark::StartMoving(Engine::Vector3 boatPosition) {
    targetPos = boatPosition;
    // Each shark draws its own speed, and distance divided by speed gives the travel time: at
    // distance 12 a factor of 3 takes 4 / SPEED seconds and a factor of 6 takes half that.
    const float speed = Engine::Random::Range(1.0f, 7.0f) * SPEED;
    const float distance = (targetPos - transform().Position()).Length();
    movingTween = Engine::Tween::Move(gameObject(), targetPos, distance / speed);
    // The random delay keeps the sharks from swimming in step.
    StartRoutine(SwimAfter(Engine::Random::Range(0.0f, MAX_SWIM_DELAY), skeleton));
}

void Q4Shark::StopMoving() { movingTween.Kill(); }

void Q4Shark::OnPointerDown(const Engine::PointerEvent&) {
    if (!IsAlive || !main || !main->IsReady || main->IsFinished) return;
    // With heart at 3, two taps shrink the shark and the third kills it. At 0 the first test skips
    // the decrement and the tap kills at once.
    if (heart > 0 && --heart > 0) {
        transform().localScale = transform().localScale * SHRINK;
        Signals::Get<PlaySoundAdditional>().Dispatch(SOUND_TYPE::SLAP);
        return;
    }
    Die();
}

void Q4Shark::Die() {
    // A fully transparent colour hides the body while the object stays active, so that the bone
    // can be seen until HideShark.
    if (skeleton) skeleton->SetColor({0, 0, 0, 0});
    if (Engine::SceneObject* bone = Owner().Find("Bone")) bone->SetActive(true);
    IsAlive = false;
    movingTween.Kill();
    Signals::Get<PlaySoundAdditional>().Dispatch(SOUND_TYPE::SPLASH);
    Invoke("HideShark", HIDE_DELAY);
}

void Q4Shark::HideShark() {
    // IsAlive has been false since Die, so this shark does not hold up the win although it is
    // still active.
    Signals::Get<Q4CheckSuccess>().Dispatch();
    gameObject()->SetActive(false);
}

void Q4Shark::OnTriggerEnter2D(Engine::Collider2D& other) {
    // The switch that always wins lets sharks touch the boat without ending the quiz.
    if (Config::IS_ALWAYS_QUIZ_WIN || !NamesBoat(other.Owner().name)) return;
    Signals::Get<Q4FailSignal>().Dispatch();
}

}  // namespace Vorlund::Brackwater
