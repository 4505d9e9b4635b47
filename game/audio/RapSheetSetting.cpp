/*
 * Keeps the rap sheet switch in FoundOutcomes and announces a change with RapSheetSwitched.
 */
#include "game/audio/RapSheetSetting.h"

#include "engine/content/ComponentRegistry.h"
#include "framework/signals/GameSignals.h"
#include "framework/signals/Signals.h"
#include "game/profile/FoundOutcomes.h"

namespace Vorlund::Brackwater {

TOLLYBROOK_COMPONENT(RapSheetSetting);

bool RapSheetSetting::IsOn() const { return FoundOutcomes::IsRapSheetOn(); }
void RapSheetSetting::SwitchOn() { Set(true); }
void RapSheetSetting::SwitchOff() { Set(false); }

void RapSheetSetting::Set(bool on) {
    // Stored before the signal goes out, so a listener that reads the switch back finds the new
    // value.
    FoundOutcomes::SetRapSheetOn(on);
    Stick::Signals::Get<RapSheetSwitched>().Dispatch();
}

}  // namespace Vorlund::Brackwater
