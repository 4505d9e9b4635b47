/*
 * Plays a fixed scene as one coroutine: the portal shot, a camera pan, a walk to the portal, a
 * pause, a fade out and the move to the next case. The tweens are started without being awaited,
 * so the waits that follow them set the pace.
 */
#include "levels/common/GunPortal.h"

#include "engine/anim/Done.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/content/Binder.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/visual/Screen.h"
#include "game/flow/Config.h"
#include "levels/common/Figure.h"
#include "levels/common/LevelKit.h"

namespace Vorlund::Brackwater {

void GunPortal::Bind(Engine::Binder& b) {
    b.Field("stickSkeleton", stickSkeleton);
    b.Field("stickCam", stickCam);
}

void GunPortal::ListAnimations(std::vector<Engine::AnimationUse>& out) const {
    // Names the same three animations that ShootAndWalk plays, so a change there belongs here too.
    for (const char* name : {GUN_PORTAL_ANIM, WALK_ANIM, STAND_ANIM}) out.push_back({stickSkeleton.Get(), name});
}

// Measured on the reference screen and scaled with the world, so the camera stops at the
// portal drawn in the wall whatever the device's pixel count.
float GunPortal::PortalX() {
    return (static_cast<float>(Engine::Screen::REFERENCE_WIDTH) - PORTAL_INSET) / 100.0f * Config::LOCAL_SCALE;
}

void GunPortal::Start() { StartRoutine(ShootAndWalk()); }

Engine::Routine GunPortal::ShootAndWalk() {
    co_await Engine::Done(Level::Play(stickSkeleton.Get(), GUN_PORTAL_ANIM, false));
    // Worked out once, so the camera and the figure head for the same x.
    const float x = PortalX();
    Engine::Tween::MoveX(stickCam, x, CAMERA_TIME);
    co_await Engine::NextFrame();
    Level::Play(stickSkeleton.Get(), WALK_ANIM, true);
    // Linear keeps the speed even under the looping walk; easing would make the feet slide.
    Engine::Tween::MoveX(stickSkeleton->Owner(), x, WALK_TIME).SetEase(Engine::Ease::Linear);
    co_await Engine::Wait(WALK_WAIT);
    Level::Play(stickSkeleton.Get(), STAND_ANIM, true);
    co_await Engine::Wait(STAND_WAIT);
    co_await Level::Fade(stickSkeleton.Get(), false);
    // The fade's last step can stop just short of zero alpha, so the object is switched off as
    // well.
    stickSkeleton->Owner().SetActive(false);
    co_await Engine::Wait(GONE_WAIT);
    Level::Next(*this, 0);
}

}  // namespace Vorlund::Brackwater
