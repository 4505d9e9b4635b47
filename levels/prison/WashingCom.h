#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/flow/ILevelOutcomes.h"

namespace Vorlund::Brackwater {

// The laundry: the guard walks off, then the view slides on past the baskets.
class WashingCom final : public Engine::Component, public ILevelOutcomes {
public:
    static constexpr float SPEED = 8.0f;  // world units per second, times the world scale
    static constexpr float FIRST_WALKING_TIME = 1.0f;
    static constexpr float SECOND_WALKING_TIME = 2.5f;

    Engine::Ref<Engine::SceneObject> police;
    Engine::Ref<Engine::SceneObject> background;

    void Bind(Engine::Binder& b) override;
    void Start() override;
    void ListOutcomes(std::vector<LevelOutcome>& out) const override { out.push_back(LevelOutcome::Next(0)); }

private:
    Engine::Routine SlipPast();
};

}  // namespace Vorlund::Brackwater
