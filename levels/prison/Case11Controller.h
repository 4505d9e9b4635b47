#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace Vorlund::Brackwater {

// Floor 11: the lift doors slide apart and the hero goes on.
class Case11Controller final : public Engine::Component {
public:
    static constexpr float OPEN_AFTER = 1.0f;
    static constexpr float GATE_SPEED = 3.0f;  // world units per second, times the world scale
    static constexpr float OPEN_TIME = 1.5f;
    static constexpr float LEAVE_AFTER = 1.0f;

    Engine::Ref<Engine::SceneObject> leftGate;
    Engine::Ref<Engine::SceneObject> rightGate;

    void Bind(Engine::Binder& b) override;
    void Start() override;

private:
    Engine::Routine OpenGates();
};

}  // namespace Vorlund::Brackwater
