/*
 * Plays one scripted scene as a single routine: a walk with a whistle, a shot, a death and a
 * camera move, ending in Level::Fail. The timing lies wholly in the waits between the steps, so
 * their order is the order on screen.
 */
#include "levels/prison/Case12Controller.h"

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

TOLLYBROOK_COMPONENT(Case12Controller);

void Case12Controller::Bind(Engine::Binder& b) {
    b.Field("stickMan", stickMan);
    b.Field("background", background);
    b.Field("stickCamera", stickCamera);
    b.Field("prisoner", prisoner);
}

void Case12Controller::ListAnimations(std::vector<Engine::AnimationUse>& out) const {
    const auto* figure = Level::FigureOf(stickMan.Get());
    for (const char* name : {WALK_ANIMATION, HEAD_ANIMATION, DEATH_ANIMATION}) out.push_back({figure, name});
}

void Case12Controller::Start() { StartRoutine(Stroll()); }

Engine::Routine Case12Controller::Stroll() {
    auto* figure = Level::FigureOf(stickMan.Get());
    Level::Play(figure, WALK_ANIMATION, true);
    Level::Play(figure, HEAD_ANIMATION, true, 1);
    Stick::Signals::Get<PlaySoundLoop>().Dispatch(SOUND_TYPE::WHISTLING);
    co_await Engine::MoveFor(WALK_TIME, [this](float dt) {
        // The figure stays put and the ground moves back under him: 4.8 units a second for 8
        // seconds is about 38.4 units, times LOCAL_SCALE.
        background->transform.Translate(-WALK_SPEED * Config::LOCAL_SCALE * dt, 0);
    });

    Stick::Signals::Get<PlaySound>().Dispatch(SOUND_TYPE::BUBBLE_BULLET);
    // The head loop runs on track 1, apart from the walk, so it has to be cleared or it would go
    // on over the death animation.
    figure->State().ClearTrack(1);
    Level::Play(figure, DEATH_ANIMATION, true);
    stickCamera->transform.Translate(-CAMERA_STEP, 0);
    co_await Engine::Wait(DYING_TIME);
    Level::Freeze(figure);
    co_await Engine::Wait(FROZEN_TIME);

    // Moving by the difference in x brings the camera level with the prisoner wherever CAMERA_STEP
    // left it; its height stays the same.
    stickCamera->transform.Translate(prisoner->transform.Position().x - stickCamera->transform.Position().x, 0);
    co_await Engine::Wait(LOOK_TIME);
    Level::Fail(*this, FAIL_CODE, CAPTION_FIELD);
}

}  // namespace Vorlund::Brackwater
