/*
 * Records the player's level, then calls the base class's Start, which the override would
 * otherwise replace.
 */
#include "levels/island/Case51Controller.h"

#include "engine/content/ComponentRegistry.h"
#include "game/profile/UserProfile.h"

namespace Vorlund::Brackwater {

TOLLYBROOK_COMPONENT(Case51Controller);

void Case51Controller::Start() {
    UserProfile::SetUserLevel(USER_LEVEL);
    Case28Com::Start();
}

}  // namespace Vorlund::Brackwater
