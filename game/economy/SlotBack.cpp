#include "game/economy/SlotBack.h"

#include "engine/content/Binder.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "framework/signals/GameSignals.h"
#include "framework/signals/Signals.h"

namespace Vorlund::Brackwater {

TOLLYBROOK_COMPONENT(SlotBack);

void SlotBack::Bind(Engine::Binder& b) { b.Method("Close", &SlotBack::Close); }

void SlotBack::Close() {
    Engine::Log::Info("mouse close slot");
    Stick::Signals::Get<CloseSlotCase>().Dispatch();
}

}  // namespace Vorlund::Brackwater
