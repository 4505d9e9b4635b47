#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/flow/ILevelOutcomes.h"

namespace Vorlund::Brackwater {

// The hero hurries out of the lift on floor 11.
class Case11_0Controller final : public Engine::Component, public ILevelOutcomes {
public:
    static constexpr float SPEED = 7.0f;  // world units per second, times the world scale
    static constexpr float WALK_TIME = 1.5f;

    Engine::Ref<Engine::SceneObject> stickMan;

    void Bind(Engine::Binder& b) override;
    void Start() override;
    void ListOutcomes(std::vector<LevelOutcome>& out) const override { out.push_back(LevelOutcome::Next(0)); }

private:
    Engine::Routine StepOut();
};

}  // namespace Vorlund::Brackwater
