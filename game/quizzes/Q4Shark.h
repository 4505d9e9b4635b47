#pragma once
#include <cstdint>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/tween/TweenHandle.h"

namespace Vorlund::Engine {
class SkeletonAnimation;
}

namespace Vorlund::Brackwater {

class Q4Main;

// One shark of the boat quiz: swims at the boat when the quiz starts, shrinks on its first
// two taps and dies on the third; touching the boat sinks it.
class Q4Shark final : public Engine::Component {
public:
    static constexpr int32_t MAX_HEART = 3;
    static constexpr float SPEED = 0.5f;
    static constexpr std::string_view SWIM_ANIMATION = "swim";
    static constexpr float SHRINK = 0.8f;
    static constexpr float HIDE_DELAY = 1.0f;
    static constexpr float MAX_SWIM_DELAY = 0.5f;

    bool IsAlive = true;
    int32_t heart = MAX_HEART;
    Engine::Vector3 targetPos{};
    Engine::Ref<Q4Main> main;
    Engine::Ref<Engine::SceneObject> boomObj;  // scene content only

    void StartMoving(Engine::Vector3 boatPosition);
    void StopMoving();
    void HideShark();

    void Bind(Engine::Binder& b) override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnPointerDown(const Engine::PointerEvent& event) override;
    void OnTriggerEnter2D(Engine::Collider2D& other) override;

private:
    void Die();
    void Swim();

    Engine::TweenHandle movingTween;
    Engine::Ref<Engine::SkeletonAnimation> skeleton;
};

}  // namespace Vorlund::Brackwater
