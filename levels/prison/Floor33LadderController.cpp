/*
 * Plays a single climbing clip and goes to the next case when it ends, with Start launching the
 * one routine that does both.
 */
#include "levels/prison/Floor33LadderController.h"

#include "engine/anim/Done.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/content/Binder.h"
#include "engine/content/ComponentRegistry.h"
#include "levels/common/Figure.h"
#include "levels/common/LevelKit.h"

namespace Vorlund::Brackwater {

TOLLYBROOK_COMPONENT(Floor33LadderController);

void Floor33LadderController::Bind(Engine::Binder& b) { b.Field("stickMan", stickMan); }

void Floor33LadderController::ListAnimations(std::vector<Engine::AnimationUse>& out) const {
    out.push_back({stickMan.Get(), std::string(CLIMB_ANIMATION)});
}

void Floor33LadderController::Start() { StartRoutine(ClimbDown()); }

Engine::Routine Floor33LadderController::ClimbDown() {
    // The clip is played without looping so that it has an end to wait for; its length alone
    // decides how long the scene lasts.
    co_await Engine::Done(Level::Play(stickMan.Get(), CLIMB_ANIMATION, false));
    Level::AutoNext(*this);
}

}  // namespace Vorlund::Brackwater
