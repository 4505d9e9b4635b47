/*
 * Drops the hero for a fixed time, plays the landing clip with a thud and then fails the case.
 * Start launches Fall, which runs these stages in order. The clip names are bound fields, so
 * ListAnimations reports whatever values they hold at the time.
 */
#include "levels/prison/Case8DownController.h"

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

TOLLYBROOK_COMPONENT(Case8DownController);

void Case8DownController::Bind(Engine::Binder& b) {
    b.Field("stickMan", stickMan);
    b.Field("PRE_FALL_ANIMATION", PRE_FALL_ANIMATION);
    b.Field("FALL_ANIMATION", FALL_ANIMATION);
}

void Case8DownController::ListAnimations(std::vector<Engine::AnimationUse>& out) const {
    const auto* figure = Level::FigureOf(stickMan.Get());
    out.push_back({figure, PRE_FALL_ANIMATION});
    out.push_back({figure, FALL_ANIMATION});
}

void Case8DownController::Start() { StartRoutine(Fall()); }

Engine::Routine Case8DownController::Fall() {
    auto* figure = Level::FigureOf(stickMan.Get());
    Level::Play(figure, PRE_FALL_ANIMATION, true);
    co_await Engine::MoveFor(FALL_TIME, [this](float dt) {
        // SPEED * 60 is 30 units per second, so 0.6 s takes him about 18 units down, times
        // LOCAL_SCALE. Time ends the fall, not contact with the ground, so changing SPEED or
        // FALL_TIME also moves the landing spot.
        stickMan->transform.Translate(0, -SPEED * 60 * Config::LOCAL_SCALE * dt);
    });
    Level::Play(figure, FALL_ANIMATION, false);
    Stick::Signals::Get<PlaySound>().Dispatch(SOUND_TYPE::BODY_HITTING);
    co_await Engine::Wait(LIE_TIME);
    Level::Fail(*this, FAIL_CODE, CAPTION_FIELD);
}

}  // namespace Vorlund::Brackwater
