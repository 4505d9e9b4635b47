#include "game/choices/SelectionBoardDetect.h"

#include "engine/content/Binder.h"
#include "engine/content/ComponentRegistry.h"
#include "game/choices/Selection.h"
#include "game/flow/Config.h"

namespace Vorlund::Brackwater {

TOLLYBROOK_COMPONENT(SelectionBoardDetect);

void SelectionBoardDetect::Bind(Engine::Binder& b) {
    b.Field("selection", selection);
    b.Field("luckyObject", luckyObject);
    b.Method("Detect", &SelectionBoardDetect::Detect);
}

// At once, not at Start: a tap in the frame the board opens comes before the pending Starts.
void SelectionBoardDetect::Awake() {
    if (luckyObject) luckyObject->SetActive(false);
}

void SelectionBoardDetect::OnPointerDown(const Engine::PointerEvent&) { Detect(); }

void SelectionBoardDetect::Detect() {
    if (!selection) return;
    selection->CheckAchievement();
    if (luckyObject && selection->GetHashKey() == Config::LUCKY_LIFT_HASH_KEY) luckyObject->SetActive(true);
}

}  // namespace Vorlund::Brackwater
