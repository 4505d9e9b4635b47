/*
 * Runs a scripted walk that ends in a fail. Sneak sets the order of events and calls WalkUntil for
 * each stretch of walking, while the clock member carries the walked time from one stretch to the
 * next.
 */
#include "levels/prison/Case131Controller.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/content/Binder.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "game/flow/Config.h"
#include "levels/common/Figure.h"
#include "levels/common/LevelKit.h"

namespace Vorlund::Brackwater {

TOLLYBROOK_COMPONENT(Case131Controller);


void Case131Controller::Bind(Engine::Binder& b) {
    b.Field("stickMan", stickMan);
    b.Field("police1", police1);
    b.Field("police2", police2);
    b.Field("police3", police3);
    b.Field("background", background);
    b.Field("stickCamera", stickCamera);
}

void Case131Controller::ListAnimations(std::vector<Engine::AnimationUse>& out) const {
    out.push_back({Level::FigureOf(police3.Get()), POLICE3_ANIMATION});
    out.push_back({Level::FigureOf(stickMan.Get()), HAT_ANIMATION});
    out.push_back({Level::FigureOf(police1.Get()), POLICE1_ANIMATION});
    out.push_back({Level::FigureOf(police2.Get()), POLICE2_ANIMATION});
}

void Case131Controller::Start() { StartRoutine(Sneak()); }

// Takes a point on the clock, not a duration. With targets 4, 5 and 6.5 the three calls last about
// 4, 1 and 1.5 seconds, and a frame that overshoots one target shortens the next stretch instead
// of adding to the total.
Engine::Routine Case131Controller::WalkUntil(float until, float speed) {
    while (clock < until) {
        float dt = Engine::Time::DeltaTime();
        background->transform.Translate(-speed * Config::LOCAL_SCALE * dt, 0);
        clock += dt;
        co_await Engine::NextFrame();
    }
}

Engine::Routine Case131Controller::Sneak() {
    auto* hero = Level::FigureOf(stickMan.Get());
    co_await WalkUntil(NOTICED_AT, SNEAK_SPEED);
    Level::Play(Level::FigureOf(police3.Get()), POLICE3_ANIMATION, true);
    co_await WalkUntil(FREEZE_AT, SNEAK_SPEED);

    Level::Freeze(hero);
    co_await Engine::Wait(FREEZE_TIME);
    // Undoes the freeze; without it the figure would stand still while the background rushes by at
    // the higher speed.
    Level::SetTimeScale(hero, 1);
    co_await WalkUntil(TURN_AT, HURRY_SPEED);

    Level::Play(hero, HAT_ANIMATION, false);
    // A negative x scale mirrors the figure. The whole scale is replaced, not just its sign.
    stickMan->transform.localScale = {-1, 1, 1};
    co_await Engine::Wait(TURN_TIME);

    // Puts the camera 3 units beyond police1 in x: with the guard at 20 and the camera at 5 it
    // moves by 18 and ends at 23.
    stickCamera->transform.Translate(
        police1->transform.Position().x - stickCamera->transform.Position().x + CAMERA_PAST_POLICE, 0);
    Level::Play(Level::FigureOf(police1.Get()), POLICE1_ANIMATION, true);
    Level::Play(Level::FigureOf(police2.Get()), POLICE2_ANIMATION, true);
    co_await Engine::Wait(CAUGHT_TIME);
    Level::Fail(*this, FAIL_CODE, CAPTION_FIELD);
}

}  // namespace Vorlund::Brackwater
