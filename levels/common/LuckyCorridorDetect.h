#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Vorlund::Brackwater {

// The lucky floor tile of the corridor: a tap shows its sign and finds the lucky number.
class LuckyCorridorDetect final : public Engine::Component {
public:
    Engine::Ref<Engine::SceneObject> luckyObject;

    void Bind(Engine::Binder& b) override;
    void OnPointerDown(const Engine::PointerEvent& event) override;
};

}  // namespace Vorlund::Brackwater
