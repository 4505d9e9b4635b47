/*
 * Asks for the slot window to be closed, unless the machine is still turning. The request goes out
 * as CloseSlotCase; nothing is closed here.
 */
#include "game/economy/SlotBack.h"

#include "engine/content/Binder.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "framework/signals/GameSignals.h"
#include "framework/signals/Signals.h"
#include "game/economy/SlotMachineControl.h"

namespace Vorlund::Brackwater {

TOLLYBROOK_COMPONENT(SlotBack);

void SlotBack::Bind(Engine::Binder& b) { b.Method("Close", &SlotBack::Close); }

void SlotBack::Close() {
    // Leaving mid-spin would throw away the spins already paid for it.
    const Engine::SceneObject* root = gameObject();
    while (root->Parent()) root = root->Parent();
    // The machine is looked up on the topmost object only; without one there the tap closes.
    if (const auto* machine = root->GetComponent<SlotMachineControl>(); machine && machine->isRotating) return;
    Engine::Log::Info("mouse close slot");
    Stick::Signals::Get<CloseSlotCase>().Dispatch();
}

}  // namespace Vorlund::Brackwater
