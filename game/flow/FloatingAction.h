#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "game/choices/IVorLastAction.h"
#include "game/flow/ILevelOutcomes.h"

namespace Vorlund::Brackwater {

// The last action of a board item that floats away: the case window hides and the
// floating scene plays over it as a popup.
class FloatingAction final : public Engine::Component, public IVorLastAction, public ILevelOutcomes {
public:
    void ExecuteAction(int32_t item) override;
    void ListOutcomes(std::vector<LevelOutcome>& out) const override;
};

}  // namespace Vorlund::Brackwater
