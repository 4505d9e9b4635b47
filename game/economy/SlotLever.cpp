/*
 * Passes presses and releases on to the machine and keeps no state of its own. The machine itself
 * tells a tap from a hold, and without a machine both events do nothing.
 */
#include "game/economy/SlotLever.h"

#include "engine/content/Binder.h"
#include "engine/content/ComponentRegistry.h"
#include "game/economy/SlotMachineControl.h"

namespace Vorlund::Brackwater {

TOLLYBROOK_COMPONENT(SlotLever);

void SlotLever::Bind(Engine::Binder& b) { b.Field("slotController", slotController); }

void SlotLever::OnPointerDown(const Engine::PointerEvent&) {
    if (SlotMachineControl* machine = slotController.Get()) machine->PressLever();
}

void SlotLever::OnPointerUp(const Engine::PointerEvent&) {
    if (SlotMachineControl* machine = slotController.Get()) machine->ReleaseLever();
}

}  // namespace Vorlund::Brackwater
