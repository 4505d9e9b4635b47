/*
 * Plays the coat animation to its end, pauses, then loops the walk while the background slides
 * past, and goes on with outcome 0. Each step is awaited in one routine, so none overlaps the
 * next.
 */
#include "levels/prison/Case130Controller.h"

#include "engine/anim/Done.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/content/Binder.h"
#include "engine/content/ComponentRegistry.h"
#include "game/flow/Config.h"
#include "levels/common/Figure.h"
#include "levels/common/LevelKit.h"
#include "levels/common/Slide.h"

namespace Vorlund::Brackwater {

TOLLYBROOK_COMPONENT(Case130Controller);

void Case130Controller::Bind(Engine::Binder& b) {
    b.Field("stickMan", stickMan);
    b.Field("background", background);
}

void Case130Controller::ListAnimations(std::vector<Engine::AnimationUse>& out) const {
    out.push_back({stickMan.Get(), std::string(WEAR_COAT)});
    out.push_back({stickMan.Get(), std::string(WALK_INVISIBLE)});
}

void Case130Controller::Start() { StartRoutine(WalkInvisible()); }

Engine::Routine Case130Controller::WalkInvisible() {
    // Played once rather than looped, so that there is an end to wait for.
    co_await Engine::Done(Level::Play(stickMan.Get(), WEAR_COAT, false));
    co_await Engine::Wait(PAUSE);
    Level::Play(stickMan.Get(), WALK_INVISIBLE, true);
    // The background moves instead of the figure, about 10 units in 2 seconds, times LOCAL_SCALE.
    co_await Level::SlideX(background, -SPEED * Config::LOCAL_SCALE, WALK_TIME);
    Level::Next(*this, 0);
}

}  // namespace Vorlund::Brackwater
