/*
 * Holds no state itself: the inherited toggle reads and writes the stamps flag through
 * ItemOutcomes, for whoever else asks there.
 */
#include "game/audio/StampsSetting.h"

#include "engine/content/ComponentRegistry.h"
#include "game/choices/ItemOutcomes.h"

namespace Vorlund::Brackwater {

TOLLYBROOK_COMPONENT(StampsSetting);

bool StampsSetting::IsOn() const { return ItemOutcomes::IsStampsOn(); }
void StampsSetting::SwitchOn() { ItemOutcomes::SetStampsOn(true); }
void StampsSetting::SwitchOff() { ItemOutcomes::SetStampsOn(false); }

}  // namespace Vorlund::Brackwater
