/*
 * Shows a pair of eyes in two steps: LookFirst switches the object on and loops one look, then
 * LookSecond swaps in the other on the same skeleton.
 */
#include "levels/prison/StickManEyeCom.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/content/Binder.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/core/SceneObject.h"
#include "levels/common/Figure.h"

namespace Vorlund::Brackwater {

TOLLYBROOK_COMPONENT(StickManEyeCom);

void StickManEyeCom::Bind(Engine::Binder& b) {
    b.Field("stickEye1", stickEye1);
    b.Field("stickEye2", stickEye2);
}

void StickManEyeCom::Awake() { eyes = GetComponent<Engine::SkeletonAnimation>(); }

void StickManEyeCom::ListAnimations(std::vector<Engine::AnimationUse>& out) const {
    // Fetched here rather than taken from eyes, which stays null until Awake.
    const auto* figure = GetComponent<Engine::SkeletonAnimation>();
    out.push_back({figure, stickEye1});
    out.push_back({figure, stickEye2});
}

void StickManEyeCom::LookFirst() {
    Owner().SetActive(true);
    Level::Play(eyes, stickEye1, true);
}

// Does not switch the object on, so it relies on LookFirst having come before.
void StickManEyeCom::LookSecond() { Level::Play(eyes, stickEye2, true); }

}  // namespace Vorlund::Brackwater
