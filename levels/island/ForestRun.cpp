/*
 * Swaps the current window for the running popup and passes the caller's properties on to it.
 */
#include "levels/island/ForestRun.h"

#include "framework/navigation/Navigator.h"
#include "framework/types/VorProperty.h"

namespace Vorlund::Brackwater::Level {

void RunIntoForest(std::shared_ptr<Stick::VorProperty> properties) {
    // Comes first, while the case is still the current window.
    Stick::Navigator::HideCurrentWindow();
    Stick::Navigator::OpenPopup(FOREST_RUNNING, std::move(properties));
}

}  // namespace Vorlund::Brackwater::Level
