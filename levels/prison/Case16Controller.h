#pragma once
#include <cstdint>
#include <vector>

#include "engine/anim/AnimationNames.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "framework/types/IVorWindow.h"
#include "levels/common/Steps.h"

namespace Vorlund::Engine {
class SkeletonAnimation;
class SpriteRenderer;
}  // namespace Vorlund::Engine

namespace Vorlund::Brackwater {

class QuizSection;
class TapHint;

// The high roof. The hero gets up there by the coil spring (ten taps compress it and launch
// him), by the stairs or out of a portal, as the case before decides; then the timing jump
// quiz, and once he is over the gaps the board asks how he gets down.
class Case16Controller final : public Engine::Component, public Stick::IVorWindow, public Engine::IAnimationNames {
public:
    static constexpr const char* JUMPING_STATE = "Coil spring_2a";
    static constexpr const char* FINISH_JUMPING_STATE = "Coil spring_2b";
    static constexpr float SCALE_STEP = 0.01f;
    static constexpr int32_t TAP_REQUIRE = 10;
    static constexpr int32_t USER_LEVEL = 12;
    static constexpr float HINT_PERIOD = 1.0f;
    static constexpr float FLIGHT_TIME_SCALE = 0.5f;
    static constexpr float BOING_PITCH = 0.5f;
    static constexpr float BOING_RESET = 3.0f;
    static constexpr float LANDING_QUIZ_DELAY = 3.0f;
    static constexpr float STAIRS_QUIZ_DELAY = 1.0f;
    // Which way up the case before sent him.
    static constexpr int32_t VARIANT_STAIRS = 0;
    static constexpr int32_t VARIANT_SPRING = 1;
    static constexpr int32_t VARIANT_STAIRS_AGAIN = 2;
    static constexpr int32_t VARIANT_PORTAL = 3;

    Steps steps;
    Engine::Ref<Engine::SpriteRenderer> spring;
    Engine::Ref<Engine::SceneObject> feet;
    Engine::Ref<TapHint> tapHint;
    Engine::Ref<Engine::SkeletonAnimation> stickSkeleton;
    Engine::Ref<Engine::SkeletonAnimation> stickLandSkeleton;
    Engine::Ref<Engine::SkeletonAnimation> stickPortalSkeleton;
    Engine::Ref<Engine::SkeletonAnimation> stickManPortalSkeleton;
    Engine::Ref<QuizSection> quizSection;
    Engine::Ref<Engine::SceneObject> selection;

    // Scheduled by name.
    void OpenQuiz();
    void ResetSoundSpeed();
    // The quiz's next event.
    void ShowSelection();

    int32_t TapCount() const { return tapCount; }

    void Bind(Engine::Binder& b) override;
    void Awake() override;
    void Start() override;
    void OnPropertiesSet() override;
    void OnPointerDown(const Engine::PointerEvent& event) override;
    void ListAnimations(std::vector<Engine::AnimationUse>& out) const override;

private:
    void Play(int32_t variantId);
    void Compress();
    void ShowRoof();
    Engine::Routine Jump();
    Engine::Routine ArriveThroughPortal();

    int32_t tapCount = 0;
    bool showSelection = false;
    bool blocking = false;
    bool playing = false;
};

}  // namespace Vorlund::Brackwater
