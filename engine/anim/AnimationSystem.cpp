/*
 * Passes the frame's dt on to the SkeletonAnimations that registered themselves when they were
 * enabled.
 */
#include "engine/anim/AnimationSystem.h"

#include "engine/anim/SkeletonAnimation.h"

namespace Vorlund::Engine {

AnimationSystem::AnimationSystem(World&) {}

void AnimationSystem::Step(float dt) {
    components_.ForEach([dt](SkeletonAnimation& skeleton) { skeleton.Step(dt); });
}

}  // namespace Vorlund::Engine
