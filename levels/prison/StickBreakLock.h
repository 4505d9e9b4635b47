#pragma once
#include <string>
#include <vector>

#include "engine/anim/AnimationNames.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace Vorlund::Engine {
class SkeletonAnimation;
}

namespace Vorlund::Brackwater {

// The hero at the cell door: idles through three poses until he swings the hammer.
class StickBreakLock final : public Engine::Component, public Engine::IAnimationNames {
public:
    static constexpr float WAIT_FOR_SWITCH = 2.0f;

    std::string idle1Anim;
    std::string idle2Anim;
    std::string idle3Anim;
    std::string breakLockAnim;
    std::string satisfyAnim;

    void SwitchToIdle();
    // A hit cuts the idle poses short.
    void DisableIdle() { canSwitch = false; }
    void BreakLock();
    void Satisfy();

    void Bind(Engine::Binder& b) override;
    void ListAnimations(std::vector<Engine::AnimationUse>& out) const override;

private:
    Engine::Routine IdlePoses();
    Engine::SkeletonAnimation* Figure() const;

    bool canSwitch = false;
};

}  // namespace Vorlund::Brackwater
