#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "game/choices/IVorLastAction.h"

namespace Vorlund::Brackwater {

// The last action of a board item that floats away: the case window hides and the
// floating scene plays over it as a popup.
class FloatingAction final : public Engine::Component, public IVorLastAction {
public:
    void ExecuteAction(int32_t item) override;
};

}  // namespace Vorlund::Brackwater
