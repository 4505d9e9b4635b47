#pragma once
#include <memory>
#include <string_view>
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

class Case;
class TapHint;

// The shark circles the boat: a press anywhere within 3.5 s brings the board, otherwise the
// shark lunges and the case fails.
class BeforeShark final : public Engine::Component, public Engine::IAnimationNames, public ILevelOutcomes {
public:
    static constexpr std::string_view SHARK_DIE = "shark";
    static constexpr std::string_view STICK_SHARK_ATTACK = "shark_attack 2";
    static constexpr std::string_view SHARK_SHARK_ATTACK = "open_mouth";
    static constexpr std::string_view FAIL_CODE = "shark";
    static constexpr std::string_view FAIL_CAPTION = "CASE25_SHARK_CAPTION";
    static constexpr float ATTACK_TIME = 3.5f;     // seconds the player has to press
    static constexpr float STICK_ATTACK_AT = 0.3f;  // after the attack begins
    static constexpr float HINT_FIRST = 0.5f;
    static constexpr float HINT_PERIOD = 1.5f;
    static constexpr int HINT_PULSES = 3;
    static constexpr float LUNGE_TIME = 0.2f;
    static constexpr float LUNGE_SPEED_X = -25;   // per second, unscaled
    static constexpr float LUNGE_RISE = 0.15f;    // per frame
    static constexpr float FAIL_AFTER_LUNGE = 1.0f;

    Engine::Ref<Case> caseCom;
    Engine::Ref<Engine::SceneObject> shark;
    Engine::Ref<Engine::SkeletonAnimation> stickSkeleton;
    Engine::Ref<Engine::SceneObject> selection;
    Engine::Ref<TapHint> tapHint;

    // Scheduled: the stickman recoils as the shark comes.
    void StickAttack();

    void Bind(Engine::Binder& b) override;
    void Start() override;
    void Update() override;
    void ListAnimations(std::vector<Engine::AnimationUse>& out) const override;
    void ListOutcomes(std::vector<LevelOutcome>& out) const override { out.push_back(LevelOutcome::Fail(std::string(FAIL_CODE), std::string(FAIL_CAPTION))); }

private:
    Engine::SkeletonAnimation* SharkSkeleton() const;
    Engine::Routine Attack();
    Engine::Routine Lunge();

    bool isShowSelection = false;
    bool isSharkAttack = false;
};

}  // namespace Vorlund::Brackwater
