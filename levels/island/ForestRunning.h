#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "framework/types/IVorWindow.h"

namespace Vorlund::Engine {
class SkeletonAnimation;
}

namespace Vorlund::Brackwater {

// The running popup: the hero flees through the jungle with the natives on his heels, the
// three layers sliding by at their depths. The hidden case's board ends it by navigating.
class ForestRunning final : public Engine::Component, public Stick::IVorWindow {
public:
    static constexpr float SPEED = 5.0f;
    static constexpr float RUNNING_TIME = 4.0f;
    static constexpr int32_t VARIANT_GREEN = 1;
    static constexpr int32_t VARIANT_RED = 2;
    static constexpr Engine::Color GREEN{0.36f, 0.62f, 0.27f, 1};
    static constexpr Engine::Color RED{0.78f, 0.22f, 0.18f, 1};

    Engine::Ref<Engine::SceneObject> foreground;
    Engine::Ref<Engine::SceneObject> middleGround;
    Engine::Ref<Engine::SceneObject> background;
    Engine::Ref<Engine::SkeletonAnimation> nativeSkeleton1;
    Engine::Ref<Engine::SkeletonAnimation> nativeSkeleton2;

    void Bind(Engine::Binder& b) override;
    void Awake() override;
    void Start() override;
    void OnPropertiesSet() override;

private:
    void Tint(Engine::Color color);
    Engine::Routine Run();

    float speed = 0;
};

}  // namespace Vorlund::Brackwater
