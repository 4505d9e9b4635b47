/*
 * Plays the throw once on this object's own skeleton, while Cast waits a fixed time and then sends
 * the level on.
 */
#include "levels/sea/UseNet.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/content/Binder.h"
#include "engine/content/ComponentRegistry.h"
#include "levels/common/Figure.h"
#include "levels/common/LevelKit.h"

namespace Vorlund::Brackwater {

TOLLYBROOK_COMPONENT(UseNet);

void UseNet::Bind(Engine::Binder& b) { b.Field("throwNetAnim", throwNetAnim); }

void UseNet::ListAnimations(std::vector<Engine::AnimationUse>& out) const {
    out.push_back({GetComponent<Engine::SkeletonAnimation>(), throwNetAnim});
}

void UseNet::Start() {
    Level::Play(GetComponent<Engine::SkeletonAnimation>(), throwNetAnim, false);
    StartRoutine(Cast());
}

// Only NEXT_TIME decides the moment, so a clip longer than 3 s would not hold the level back.
Engine::Routine UseNet::Cast() {
    co_await Engine::Wait(NEXT_TIME);
    Level::AutoNext(*this);
}

}  // namespace Vorlund::Brackwater
