#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "levels/common/Steps.h"

namespace Vorlund::Brackwater {

// Lift doors slide open on what lies behind them; the closed-door picture (step 1) goes and
// the board asks where to go.
class Case14Controller final : public Engine::Component {
public:
    static constexpr float OPEN_AFTER = 1.0f;
    static constexpr float GATE_SPEED = 5.0f;  // world units per second, times the world scale
    static constexpr float OPEN_TIME = 2.2f;

    Engine::Ref<Engine::SceneObject> leftGate;
    Engine::Ref<Engine::SceneObject> rightGate;
    Engine::Ref<Engine::SceneObject> selection;
    Steps steps;

    void Bind(Engine::Binder& b) override;
    void Start() override;

private:
    Engine::Routine OpenGates();
};

}  // namespace Vorlund::Brackwater
