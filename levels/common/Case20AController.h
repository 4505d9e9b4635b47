#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "game/flow/ILevelOutcomes.h"

namespace Vorlund::Brackwater {

// A short passing scene (the lift climbing, the boat dragged ashore) that goes on by itself.
class Case20AController final : public Engine::Component, public ILevelOutcomes {
public:
    static constexpr float LEAVE_AT = 1.5f;

    void ListOutcomes(std::vector<LevelOutcome>& out) const override { out.push_back(LevelOutcome::Next(0)); }
    void Start() override;

private:
    Engine::Routine PassBy();
};

}  // namespace Vorlund::Brackwater
