#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "game/flow/ILevelOutcomes.h"

namespace Vorlund::Brackwater {

// A moment at the top of the stairs, then on.
class Floor33StairsController final : public Engine::Component, public ILevelOutcomes {
public:
    static constexpr float LEAVE_AFTER = 1.0f;

    void Start() override;
    void ListOutcomes(std::vector<LevelOutcome>& out) const override { out.push_back(LevelOutcome::Next(0)); }

private:
    Engine::Routine HurryOn();
};

}  // namespace Vorlund::Brackwater
