/*
 * Keeps the rap sheet button and the row it belongs to in step with the switch in FoundOutcomes.
 * Refresh runs on each enable, which catches changes made while hidden, and on each
 * RapSheetSwitched signal in between.
 */
#include "game/choices/RapSheetEntry.h"

#include "engine/content/Binder.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/core/SceneObject.h"
#include "framework/navigation/Navigator.h"
#include "framework/signals/GameSignals.h"
#include "framework/signals/Signals.h"
#include "game/flow/Config.h"
#include "game/profile/FoundOutcomes.h"

namespace Vorlund::Brackwater {

TOLLYBROOK_COMPONENT(RapSheetEntry);

void RapSheetEntry::Bind(Engine::Binder& b) {
    b.Field("button", button);
    b.Field("row", row);
    b.Field("shiftWhenOff", shiftWhenOff);
    b.Method("OpenRapSheet", &RapSheetEntry::OpenRapSheet);
}

void RapSheetEntry::Awake() {
    // The rest position is read once, before Refresh first moves the row.
    if (row) rowX = row->transform.localPosition.x;
}

// Listens only while it shows: the fail panel's row is hidden most of a game.
void RapSheetEntry::OnEnable() {
    Stick::Signals::Get<RapSheetSwitched>().AddListener(this, &RapSheetEntry::Refresh);
    Refresh();
}

void RapSheetEntry::OnDisable() { Stick::Signals::Get<RapSheetSwitched>().RemoveListener(this, &RapSheetEntry::Refresh); }

void RapSheetEntry::Refresh() {
    const bool on = FoundOutcomes::IsRapSheetOn();
    if (button) button->SetActive(on);
    // Counts from the rest position, so repeated calls do not add up: with rowX 100 and a shift of
    // -40, off gives 60 each time and on gives 100.
    if (row) row->transform.localPosition.x = rowX + (on ? 0.0f : shiftWhenOff);
}

void RapSheetEntry::OpenRapSheet() {
    Stick::Signals::Get<PlaySoundAdditional>().Dispatch(SOUND_TYPE::BUTTON_CLICK);
    Stick::Navigator::OpenPopup(Config::RAP_SHEET_CASE);
}

}  // namespace Vorlund::Brackwater
