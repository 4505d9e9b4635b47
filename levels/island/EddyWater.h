#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/flow/ILevelOutcomes.h"

namespace Vorlund::Brackwater {

class BeforeLocalIsland;

// The whirlpool's trigger: the boat that drifts into it goes down.
class EddyWater final : public Engine::Component, public ILevelOutcomes {
public:
    static constexpr const char* EDDY_DIE = "eddy";

    Engine::Ref<BeforeLocalIsland> beforeLocalIsland;

    void Bind(Engine::Binder& b) override;
    void OnTriggerEnter2D(Engine::Collider2D& other) override;
    void ListOutcomes(std::vector<LevelOutcome>& out) const override { out.push_back(LevelOutcome::Fail(EDDY_DIE, "")); }
};

}  // namespace Vorlund::Brackwater
