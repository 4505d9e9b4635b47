#pragma once
#include "engine/core/Component.h"
#include "game/flow/ILevelOutcomes.h"

namespace Vorlund::Brackwater {

// The island's shore trigger: the boat that reaches it lands, and the story goes on.
class LocalIsland final : public Engine::Component, public ILevelOutcomes {
public:
    void OnTriggerEnter2D(Engine::Collider2D& other) override;
    void ListOutcomes(std::vector<LevelOutcome>& out) const override { out.push_back(LevelOutcome::Next(0)); }
};

}  // namespace Vorlund::Brackwater
