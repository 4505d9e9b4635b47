#pragma once
#include <string>
#include <vector>

#include "engine/anim/AnimationNames.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace Vorlund::Engine {
class Camera;
class SkeletonAnimation;
class SpriteRenderer;
}  // namespace Vorlund::Engine

namespace Vorlund::Brackwater {

// Freed on the island: the hero holds the chief's daughter's hands while the camera closes
// in, then a great clock appears; once its hands have turned a full circle the board comes.
class Case31Con final : public Engine::Component, public Engine::IAnimationNames {
public:
    static constexpr int32_t USER_LEVEL = 15;
    static constexpr float ZOOM_TIME = 4.0f;  // the camera closes in by one unit a second
    static constexpr float BOARD_DELAY = 1.5f;

    Engine::Ref<Engine::SkeletonAnimation> stickInHands;
    Engine::Ref<Engine::Camera> stickCam;
    Engine::Ref<Engine::SpriteRenderer> backgroundRenderer;
    std::string newBackground1;
    std::string newBackground2;
    Engine::Ref<Engine::SceneObject> clock;
    Engine::Ref<Engine::SceneObject> group;
    Engine::Ref<Engine::SceneObject> stickManBeforeSelection;
    Engine::Ref<Engine::SceneObject> selection;
    std::string HOLD_HAND_STEP1 = "Holding hands";
    std::string HOLD_HAND_STEP2 = "Holding hands2";

    void ChangeBackground1();
    // The clock has turned a full circle.
    void ChangeBackground2();
    void ShowSelection();

    void Bind(Engine::Binder& b) override;
    void Start() override;
    void ListAnimations(std::vector<Engine::AnimationUse>& out) const override;

private:
    Engine::Routine HoldHands();
};

}  // namespace Vorlund::Brackwater
