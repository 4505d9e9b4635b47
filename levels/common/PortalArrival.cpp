/*
 * Plays the hero's arrival as one routine that the caller can await, ending after the portal has
 * been made invisible.
 */
#include "levels/common/PortalArrival.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/SceneObject.h"
#include "levels/common/Figure.h"

namespace Vorlund::Brackwater::Level {

Engine::Routine PortalArrival(Engine::SkeletonAnimation* stickManPortal, Engine::SkeletonAnimation* portal) {
    stickManPortal->Owner().SetActive(false);
    co_await Engine::Wait(PORTAL_ARRIVAL_WAIT);
    // Set while he is still inactive, so he does not appear at full opacity before the fade.
    SetAlpha(stickManPortal, 0);
    stickManPortal->Owner().SetActive(true);
    co_await Fade(stickManPortal, true);
    co_await Engine::Wait(PORTAL_CLOSE_WAIT);
    SetAlpha(portal, 0);
    co_await Engine::Wait(PORTAL_CLOSE_WAIT);
}

}  // namespace Vorlund::Brackwater::Level
