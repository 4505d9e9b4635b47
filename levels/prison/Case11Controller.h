#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/flow/ILevelOutcomes.h"

namespace Vorlund::Brackwater {

// Floor 11: the lift doors slide apart and the hero goes on.
class Case11Controller final : public Engine::Component, public ILevelOutcomes {
public:
    static constexpr float OPEN_AFTER = 1.0f;
    static constexpr float GATE_SPEED = 3.0f;  // world units per second, times the world scale
    static constexpr float OPEN_TIME = 1.5f;
    static constexpr float LEAVE_AFTER = 1.0f;

    Engine::Ref<Engine::SceneObject> leftGate;
    Engine::Ref<Engine::SceneObject> rightGate;

    void Bind(Engine::Binder& b) override;
    void Start() override;
    void ListOutcomes(std::vector<LevelOutcome>& out) const override { out.push_back(LevelOutcome::Next(0)); }

private:
    Engine::Routine OpenGates();
};

}  // namespace Vorlund::Brackwater
