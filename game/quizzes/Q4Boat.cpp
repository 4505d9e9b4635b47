/*
 * Sends the boat's position at the moment of the call to whoever listens for Q4Start.
 */
#include "game/quizzes/Q4Boat.h"

#include "engine/content/ComponentRegistry.h"
#include "framework/signals/GameSignals.h"
#include "framework/signals/Signals.h"

namespace Vorlund::Brackwater {

TOLLYBROOK_COMPONENT(Q4Boat);

void Q4Boat::StartGame() { Stick::Signals::Get<Q4Start>().Dispatch(transform().Position()); }

}  // namespace Vorlund::Brackwater
