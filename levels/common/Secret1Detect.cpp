/*
 * Passes each tap it receives to the user profile as the SECRET_1 achievement and keeps no state
 * itself.
 */
#include "levels/common/Secret1Detect.h"

#include "engine/content/ComponentRegistry.h"
#include "game/profile/UserProfile.h"

namespace Vorlund::Brackwater {

TOLLYBROOK_COMPONENT(Secret1Detect);

void Secret1Detect::OnPointerDown(const Engine::PointerEvent&) { UserProfile::SetArchivement(ARCHIVE_TYPE::SECRET_1); }

}  // namespace Vorlund::Brackwater
