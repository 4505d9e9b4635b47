/*
 * Declares the lock's tuning values, its template-bound references and the state that taps and the
 * Hit routine share. A tap sets tapLock, a finished swing raises count, and reaching MAX_HIT sets
 * broken.
 */
#pragma once
#include <cstdint>
#include <string>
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

class StickBreakLock;
class TapHint;

// The cell door's lock: each tap swings the hero's hammer at it; after MAX_HIT hits it
// breaks and the case goes on.
class BreakLock final : public Engine::Component, public Engine::IAnimationNames, public ILevelOutcomes {
public:
    // Hit compares this with count after each swing, so values of 1 or less break the lock on the
    // first.
    static constexpr int32_t MAX_HIT = 1;
    static constexpr float HINT_PERIOD = 1.5f;
    static constexpr int32_t HINT_PULSES = 3;
    static constexpr float TAP_LOCK_TIME = 1.0f;  // taps ignored after a swing
    // Seconds from the start of the swing, not from the end of its animation.
    static constexpr float HAMMER_SOUND_AT = 1.2f;

    // Optional: Start checks it before use. The stickCom reference below must be set, as a tap
    // uses it unchecked.
    Engine::Ref<TapHint> tapObject;
    Engine::Ref<StickBreakLock> stickCom;
    // These three names are defaults that the template's fields can replace through Bind.
    std::string normalState = "lock";
    std::string beingBreakedState = "lock 2";
    std::string brokenState = "lock 3";

    int32_t Hits() const { return count; }
    bool Broken() const { return broken; }

    void Bind(Engine::Binder& b) override;
    void Start() override;
    void OnPointerDown(const Engine::PointerEvent& event) override;
    void ListAnimations(std::vector<Engine::AnimationUse>& out) const override;
    void ListOutcomes(std::vector<LevelOutcome>& out) const override { out.push_back(LevelOutcome::Next(0)); }

private:
    Engine::Routine Hit();
    void UnlockTap();
    void HammerSound();
    Engine::SkeletonAnimation* Figure() const;

    int32_t count = 0;
    // Goes true once and is not reset.
    bool broken = false;
    bool tapLock = false;
};

}  // namespace Vorlund::Brackwater
