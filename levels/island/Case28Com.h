#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationNames.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/flow/ILevelOutcomes.h"
#include "game/choices/IVorLastAction.h"
#include "levels/common/Steps.h"

namespace Vorlund::Engine {
class ParticleSystem;
class SkeletonAnimation;
}  // namespace Vorlund::Engine

namespace Vorlund::Brackwater {

class TapHint;

// Tied to the burning stake: the fire grows every second and each tap on it (this object's
// collider) beats it back; the board comes at 10 s unless the fire got too big first.
// The fire's size is its particles' start lifetime.
class Case28Com : public Engine::Component,
                  public IVorLastAction,
                  public Engine::IAnimationNames,
                  public ILevelOutcomes {
public:
    static constexpr std::string_view DIE_IN_FIRE = "fire";
    static constexpr float MIN_LIFE_TIME = 1;
    static constexpr float MAX_LIFE_TIME = 2.5f;
    static constexpr float LIFE_TIME_STEP = 0.2f;
    static constexpr float TAP_STEP = 0.4f;    // one tap takes back two growths
    static constexpr float FLARE_STEP = 0.8f;
    static constexpr int FLARES = 5;
    static constexpr float STEP1_AT = 2;
    static constexpr float FIRE_AFTER = 2;     // after step 1
    static constexpr float HINT_FIRST = 0.5f;  // after the fire starts
    static constexpr float HINT_PERIOD = 1;
    static constexpr float BOARD_AT = 10;      // after the fire starts
    static constexpr float GROW_PERIOD = 1;
    static constexpr float DEATH_TIME = 3;
    static constexpr float TALK_TIME = 2;
    static constexpr float FLARE_PERIOD = 1;

    Engine::Ref<Engine::ParticleSystem> fireParticle;
    Engine::Ref<Engine::SkeletonAnimation> stickSkeleton;
    Steps steps;
    Engine::Ref<TapHint> tapHint;
    Engine::Ref<Engine::SceneObject> selection;
    std::string STICK_IN_SMALL_FIRE = "Burning_fire_(Smallfire)";
    std::string STICK_IN_BIG_FIRE = "Burning_fire_(Bigfire)";
    std::string STICK_IN_TALK = "Screaming";

    // Scheduled.
    void Grow();
    void ShowSelection();

    void ExecuteAction(int32_t itemId) override;
    void Bind(Engine::Binder& b) override;
    void Start() override;
    void OnDisable() override;
    void OnPointerDown(const Engine::PointerEvent& event) override;
    void ListAnimations(std::vector<Engine::AnimationUse>& out) const override;
    void ListOutcomes(std::vector<LevelOutcome>& out) const override { out.push_back(LevelOutcome::Fail(std::string(DIE_IN_FIRE), "")); }

private:
    float FireSize() const;
    void SetFireSize(float size);
    Engine::Routine Intro();
    void StartFire();
    Engine::Routine Death();
    Engine::Routine Talk(int32_t itemId);

    bool stopTap = false;
    bool isDie = false;
};

}  // namespace Vorlund::Brackwater
