/*
 * Turns the bar's two tap signals into the hero's jump or fall. Each outcome is a coroutine that
 * starts its sound, animation and tweens together, waits OUTCOME_AFTER and only then decides how
 * the quiz goes on. The bar stops itself at a tap, and the IncrementLevel call after a jump sets
 * it going again. The listeners are held from OnEnable to OnDisable, so a disabled quiz does not
 * react to taps.
 */
#include "game/quizzes/Q6Main.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/content/Binder.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/tween/Tween.h"
#include "framework/signals/GameSignals.h"
#include "framework/signals/Signals.h"
#include "game/flow/Config.h"
#include "game/quizzes/Q6Box.h"

namespace Vorlund::Brackwater {

using Stick::Signals;

TOLLYBROOK_COMPONENT(Q6Main);

namespace {
constexpr float FALL_GRAVITY = 3;
}

void Q6Main::Bind(Engine::Binder& b) {
    b.Field("stickMan", stickMan);
    b.Field("q6Box", q6Box);
    b.Field("successBoard", successBoard);
    BindQuiz(b);
}

void Q6Main::OnEnable() {
    Signals::Get<Q6TapRight>().AddListener(this, &Q6Main::OnTapRight);
    Signals::Get<Q6TapWrong>().AddListener(this, &Q6Main::OnTapWrong);
}

void Q6Main::OnDisable() {
    Signals::Get<Q6TapRight>().RemoveListener(this, &Q6Main::OnTapRight);
    Signals::Get<Q6TapWrong>().RemoveListener(this, &Q6Main::OnTapWrong);
}

void Q6Main::Start() { LogQuizStart(QUIZ_ID); }

// Gives null when the hero or his skeleton is missing, so callers skip the animation and the quiz
// still reaches its outcome.
Engine::AnimationState* Q6Main::HeroState() const {
    Engine::SceneObject* hero = stickMan.Get();
    auto* skeleton = hero ? hero->GetComponent<Engine::SkeletonAnimation>() : nullptr;
    return skeleton ? &skeleton->State() : nullptr;
}

void Q6Main::OnTapRight() { StartRoutine(JumpOver()); }

void Q6Main::OnTapWrong() { StartRoutine(Fall()); }

Engine::Routine Q6Main::JumpOver() {
    Signals::Get<PlaySoundAdditional>().Dispatch(SOUND_TYPE::MARIO_JUMP);
    if (Engine::AnimationState* state = HeroState()) {
        state->SetEmptyAnimation(0, 0.2f);
        // Has to follow the empty animation: both use track 0, and in the other order the jump
        // would be the one replaced.
        state->SetAnimation(0, ANIMATION_JUMP, false);
    }
    // Local, so the jump lands on the next roof however the popup is scaled for the screen.
    if (Engine::SceneObject* hero = stickMan.Get()) {
        // The target is relative to where he stands now. The move takes 0.6 s and the next stage
        // opens after 2 s, so each jump starts from a finished landing and three of them add up to
        // 6.3 units.
        Engine::Tween::LocalMoveX(hero, hero->transform.localPosition.x + JUMP_DISTANCE, 0.6f);
    }
    co_await Engine::Wait(OUTCOME_AFTER);
    Q6Box* box = q6Box.Get();
    // The first two right taps open stages 1 and 2 and stop here; the third gets false and wins. A
    // missing bar counts as no stage left, so it wins too.
    if (box && box->IncrementLevel()) co_return;
    Win(QUIZ_ID, successBoard.Get());
}

Engine::Routine Q6Main::Fall() {
    Signals::Get<PlaySoundAdditional>().Dispatch(SOUND_TYPE::MARIO_DIE);
    if (Engine::AnimationState* state = HeroState()) state->SetAnimation(0, ANIMATION_JUMP, false);
    if (Engine::SceneObject* hero = stickMan.Get()) {
        Engine::Tween::Rotate(hero, Engine::Vector3{0, 0, -90}, 3.0f);
        Engine::Tween::LocalMove(hero, hero->transform.localPosition + Engine::Vector3{1.5f, 0.1f, 0}, 0.6f);
        auto* body = hero->GetComponent<Engine::Rigidbody2D>();
        // A hero without a body gets one only now, so gravity does not act on him before the fall.
        if (!body) body = hero->AddComponent<Engine::Rigidbody2D>();
        body->SetGravityScale(FALL_GRAVITY);
    }
    co_await Engine::Wait(OUTCOME_AFTER);
    Lose(FAIL_CODE, Config::CAPTION_Q6);
}

}  // namespace Vorlund::Brackwater
