#pragma once
#include <cstdint>
#include <vector>

#include "engine/anim/AnimationNames.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "framework/types/IVorWindow.h"
#include "game/choices/IVorLastAction.h"
#include "game/flow/ILevelOutcomes.h"

namespace Vorlund::Engine {
class SkeletonAnimation;
}

namespace Vorlund::Brackwater {

// The jungle's edge on the natives' island. Landing there, the camera pans to the natives,
// who spot him; back from a run, the board comes at once. Either way he runs for it.
class ArriveIsland final : public Engine::Component,
                           public Stick::IVorWindow,
                           public IVorLastAction,
                           public ILevelOutcomes,
                           public Engine::IAnimationNames {
public:
    static constexpr const char* NATIVE_DETECT_STATE = "Detect";
    static constexpr int32_t USER_LEVEL = 13;
    static constexpr float LOOK_WAIT = 2.0f;
    static constexpr float PAN_SPEED = 10.0f;
    static constexpr float PAN_TIME = 1.8f;
    static constexpr float SPOTTED_WAIT = 1.0f;
    static constexpr float BACK_BOARD_DELAY = 0.3f;

    Engine::Ref<Engine::SkeletonAnimation> nativePeople;
    Engine::Ref<Engine::SceneObject> myCamera;
    Engine::Ref<Engine::SceneObject> selectionObj;
    Engine::Ref<Engine::SceneObject> stickman;

    // Scheduled by name.
    void ShowSelection();

    void ExecuteAction(int32_t itemId) override;
    void Bind(Engine::Binder& b) override;
    void Awake() override;
    void Start() override;
    void OnPropertiesSet() override;
    void ListAnimations(std::vector<Engine::AnimationUse>& out) const override;
    void ListOutcomes(std::vector<LevelOutcome>& out) const override;

private:
    void Play(int32_t variantId);
    Engine::Routine Land();

    bool playing = false;
};

}  // namespace Vorlund::Brackwater
