#pragma once
#include <vector>

#include "engine/anim/AnimationNames.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/flow/ILevelOutcomes.h"

namespace Vorlund::Engine {
class SkeletonAnimation;
}

namespace Vorlund::Brackwater {

// The hero shoots a portal into the wall, the camera follows the shot, he walks over and
// vanishes into it; the case graph carries him on to another chapter. Each portal case
// has its own named class on top of this one.
class GunPortal : public Engine::Component, public Engine::IAnimationNames, public ILevelOutcomes {
public:
    static constexpr const char* GUN_PORTAL_ANIM = "gun_portal";
    static constexpr const char* WALK_ANIM = "walk";
    static constexpr const char* STAND_ANIM = "stand 2";
    static constexpr float CAMERA_TIME = 0.5f;
    static constexpr float WALK_TIME = 3.0f;
    static constexpr float WALK_WAIT = 2.5f;
    static constexpr float STAND_WAIT = 0.5f;
    static constexpr float GONE_WAIT = 1.0f;
    static constexpr float PORTAL_INSET = 150.0f;  // reference pixels from the screen's right edge

    Engine::Ref<Engine::SkeletonAnimation> stickSkeleton;
    Engine::Ref<Engine::SceneObject> stickCam;

    // Where the portal opens: the world x that the camera and the hero go to.
    static float PortalX();

    void Bind(Engine::Binder& b) override;
    void Start() override;
    void ListAnimations(std::vector<Engine::AnimationUse>& out) const override;
    void ListOutcomes(std::vector<LevelOutcome>& out) const override { out.push_back(LevelOutcome::Next(0)); }

private:
    Engine::Routine ShootAndWalk();
};

}  // namespace Vorlund::Brackwater
