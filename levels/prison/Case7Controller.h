#pragma once
#include <cstdint>
#include <vector>

#include "engine/anim/AnimationNames.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "framework/types/IVorWindow.h"
#include "game/flow/ILevelOutcomes.h"
#include "levels/common/Steps.h"

namespace Vorlund::Engine {
class SkeletonAnimation;
}

namespace Vorlund::Brackwater {

// The lift hall: the hero runs the corridor to the lift (or steps out of a portal beside it
// when another chapter sent him), finds the call button broken and the board asks what now.
class Case7Controller final : public Engine::Component,
                              public Stick::IVorWindow,
                              public Engine::IAnimationNames,
                              public ILevelOutcomes {
public:
    static constexpr int32_t ELEVATOR_ITEM_ID = 2;
    static constexpr float WALK_DELAY = 3.0f;         // the run starts, normal flow
    static constexpr float PORTAL_WALK_DELAY = 0.5f;  // after the portal arrival
    static constexpr float PARKOUR_DELAY = 0.7f;
    static constexpr float START_SHIFT = -4.0f;  // the runner's x, from where step 1 left him
    static constexpr float RUN_SPEED = 10.0f;
    static constexpr float RUN_TIME = 3.0f;
    static constexpr float LOOK_TIME = 4.0f;
    static constexpr const char* RUN_ANIM = "run";
    static constexpr const char* STOP_RUN_ANIM = "stop run";
    static constexpr const char* LOOK_ELEVATOR_ANIM = "look elevator";
    static constexpr const char* STAND_BACK_ANIM = "stand (back view)";

    Steps steps;
    Engine::Ref<Engine::SceneObject> stickMan;
    Engine::Ref<Engine::SceneObject> background;
    Engine::Ref<Engine::SkeletonAnimation> stickManPortalSkeleton;
    Engine::Ref<Engine::SkeletonAnimation> stickPortalSkeleton;
    Engine::Ref<Engine::SceneObject> selection;

    // Scheduled by name.
    void WalkToTheLift();
    void PlayParkour();
    // The repair quiz's next and back events.
    void GoToQuiz();
    void BackFromQuiz();

    void Bind(Engine::Binder& b) override;
    void Awake() override;
    void Start() override;
    void OnPropertiesSet() override;
    void ListAnimations(std::vector<Engine::AnimationUse>& out) const override;
    void ListOutcomes(std::vector<LevelOutcome>& out) const override {
        out.push_back(LevelOutcome::Next(ELEVATOR_ITEM_ID));
    }

private:
    void Play(int32_t variantId);
    Engine::Routine ArriveThroughPortal();
    Engine::Routine RunToTheLift();

    bool playing = false;
};

}  // namespace Vorlund::Brackwater
