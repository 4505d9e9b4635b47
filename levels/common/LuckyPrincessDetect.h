#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Vorlund::Brackwater {

// The chief's daughter as a lucky spot: a tap shows its sign and finds the lucky number.
class LuckyPrincessDetect final : public Engine::Component {
public:
    Engine::Ref<Engine::SceneObject> luckyObject;

    void Bind(Engine::Binder& b) override;
    void OnPointerDown(const Engine::PointerEvent& event) override;
};

}  // namespace Vorlund::Brackwater
