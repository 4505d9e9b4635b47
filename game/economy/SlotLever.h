#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Vorlund::Brackwater {

class SlotMachineControl;

// The machine's lever and spin button: a press pulls the lever, a release lets it go, so
// holding it starts auto play.
class SlotLever final : public Engine::Component {
public:
    Engine::Ref<SlotMachineControl> slotController;

    void OnPointerDown(const Engine::PointerEvent& event) override;
    void OnPointerUp(const Engine::PointerEvent& event) override;
    void Bind(Engine::Binder& b) override;
};

}  // namespace Vorlund::Brackwater
