#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/flow/ILevelOutcomes.h"

namespace Vorlund::Brackwater {

// The shark caught in the net drags the boat along at speed.
class SharkPulling final : public Engine::Component, public ILevelOutcomes {
public:
    static constexpr float SPEED = 10.0f;  // world units a second, times the world scale
    static constexpr float MOVE_TIME = 2.0f;

    Engine::Ref<Engine::SceneObject> background;

    void Bind(Engine::Binder& b) override;
    void Start() override;
    void ListOutcomes(std::vector<LevelOutcome>& out) const override { out.push_back(LevelOutcome::Next(0)); }

private:
    Engine::Routine Pull();
};

}  // namespace Vorlund::Brackwater
