/*
 * Hides the window showing before it opens the floating case as a popup. The outcome it lists is
 * that same popup name, so the two must change together.
 */
#include "game/flow/FloatingAction.h"

#include "engine/content/ComponentRegistry.h"
#include "framework/navigation/Navigator.h"
#include "game/flow/Config.h"

namespace Vorlund::Brackwater {

TOLLYBROOK_COMPONENT(FloatingAction);

void FloatingAction::ExecuteAction(int32_t) {
    Stick::Navigator::HideCurrentWindow();
    Stick::Navigator::OpenPopup(Config::FLOATING_CASE);
}

void FloatingAction::ListOutcomes(std::vector<LevelOutcome>& out) const {
    out.push_back(LevelOutcome::Popup(Config::FLOATING_CASE));
}

}  // namespace Vorlund::Brackwater
