/*
 * Plays a fixed sequence that takes no input and ends in failure. Start launches LiftTheVeil,
 * which moves the figure in two Glide legs, swaps it and the princess for the fight object, and
 * then goes through steps 2 and 3 to the fail call.
 */
#include "levels/island/Case32Controller.h"

#include "engine/content/Binder.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/core/SceneObject.h"
#include "levels/common/Figure.h"
#include "levels/common/LevelKit.h"

namespace Vorlund::Brackwater {

TOLLYBROOK_COMPONENT(Case32Controller);

void Case32Controller::Bind(Engine::Binder& b) {
    b.Field("stickObject", stickObject);
    b.Field("princessObject", princessObject);
    b.Field("fightingObject", fightingObject);
    steps.Bind(b);
}

void Case32Controller::ListAnimations(std::vector<Engine::AnimationUse>& out) const {
    out.push_back({stickObject.Get(), VEIL_ANIMATION});
}

void Case32Controller::Start() { StartRoutine(LiftTheVeil()); }

Engine::Routine Case32Controller::LiftTheVeil() {
    steps.Show(1, {0, 2, 3, 4});
    Level::Play(stickObject.Get(), VEIL_ANIMATION, true);
    Level::SetTimeScale(stickObject.Get(), VEIL_TIME_SCALE);
    // Each leg covers its speed times its time: about 12 * 0.75 = 9 units right and down here,
    // then a slower 1 * 1.7 = 1.7 units on the same diagonal.
    co_await Glide(LEAP_SPEED, LEAP_TIME);
    co_await Glide(REACH_SPEED, REACH_TIME);
    stickObject->gameObject()->SetActive(false);
    princessObject->SetActive(false);
    fightingObject->SetActive(true);
    co_await Engine::Wait(FIGHT_TIME);
    steps.Show(2, {1});
    co_await Engine::Wait(BEATEN_AFTER);
    steps.Show(3, {2});
    // Both delays count from step 2, so only the difference is left to wait: 3.0 - 2.5 = 0.5 s.
    co_await Engine::Wait(FAIL_AFTER - BEATEN_AFTER);
    Level::Fail(*this, FAIL_CODE, CAPTION);
}

Engine::Routine Case32Controller::Glide(Engine::Vector2 velocity, float duration) {
    co_await Engine::MoveFor(duration, [this, velocity](float dt) {
        Engine::Vector3& at = stickObject->transform().localPosition;
        at.x += velocity.x * dt;
        at.y += velocity.y * dt;
    });
}

}  // namespace Vorlund::Brackwater
