#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/flow/ILevelOutcomes.h"

namespace Vorlund::Brackwater {

// He rows away from the prison island; the sea slides past the boat.
class OnBoat final : public Engine::Component, public ILevelOutcomes {
public:
    static constexpr float SPEED = 4.0f;  // world units a second, times the world scale
    static constexpr float MOVE_TIME = 5.0f;

    Engine::Ref<Engine::SceneObject> background;

    void Bind(Engine::Binder& b) override;
    void Start() override;
    void ListOutcomes(std::vector<LevelOutcome>& out) const override { out.push_back(LevelOutcome::Next(0)); }

private:
    Engine::Routine Row();
};

}  // namespace Vorlund::Brackwater
