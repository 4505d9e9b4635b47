/*
 * Hides the choice board when the scene starts, records the user level, and lets a routine bring
 * the board back once BOARD_DELAY has passed. Without a bound selection both steps do nothing.
 */
#include "levels/prison/Case0Controller.h"

#include "engine/content/Binder.h"
#include "engine/content/ComponentRegistry.h"
#include "game/profile/UserProfile.h"

namespace Vorlund::Brackwater {

TOLLYBROOK_COMPONENT(Case0Controller);

void Case0Controller::Bind(Engine::Binder& b) { b.Field("selection", selection); }

void Case0Controller::Start() {
    if (selection) selection->SetActive(false);
    UserProfile::SetUserLevel(USER_LEVEL);
    StartRoutine(ShowBoard());
}

Engine::Routine Case0Controller::ShowBoard() {
    co_await Engine::Wait(BOARD_DELAY);
    if (selection) selection->SetActive(true);
}

}  // namespace Vorlund::Brackwater
