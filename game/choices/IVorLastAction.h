#pragma once
#include <cstdint>

namespace Vorlund::Brackwater {

// Implemented by a level-script component that plays a transition when a board item is
// chosen, typically hiding the case window and opening a popup for the item's delay.
class IVorLastAction {
public:
    virtual ~IVorLastAction() = default;
    virtual void ExecuteAction(int32_t itemId) = 0;
};

}  // namespace Vorlund::Brackwater
