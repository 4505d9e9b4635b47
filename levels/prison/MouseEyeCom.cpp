/*
 * Shows a pair of eyes on demand: Look switches the object on and loops its one animation.
 */
#include "levels/prison/MouseEyeCom.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/content/Binder.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/core/SceneObject.h"
#include "levels/common/Figure.h"

namespace Vorlund::Brackwater {

TOLLYBROOK_COMPONENT(MouseEyeCom);

void MouseEyeCom::Bind(Engine::Binder& b) { b.Field("mouseEye", mouseEye); }

void MouseEyeCom::Awake() { eyes = GetComponent<Engine::SkeletonAnimation>(); }

// Looks the skeleton up afresh instead of using eyes, so the list does not depend on Awake having
// run.
void MouseEyeCom::ListAnimations(std::vector<Engine::AnimationUse>& out) const {
    out.push_back({GetComponent<Engine::SkeletonAnimation>(), mouseEye});
}

void MouseEyeCom::Look() {
    Owner().SetActive(true);
    Level::Play(eyes, mouseEye, true);
}

}  // namespace Vorlund::Brackwater
