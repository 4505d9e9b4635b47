/*
 * Reports the SECRET_2 achievement to the user profile on a tap, but drops the tap when the
 * pointer is over the interface.
 */
#include "levels/common/Secret2Detect.h"

#include "engine/content/ComponentRegistry.h"
#include "engine/input/Input.h"
#include "game/profile/UserProfile.h"

namespace Vorlund::Brackwater {

TOLLYBROOK_COMPONENT(Secret2Detect);

void Secret2Detect::OnPointerDown(const Engine::PointerEvent&) {
    if (Engine::Input::IsPointerOverInterface()) return;
    UserProfile::SetArchivement(ARCHIVE_TYPE::SECRET_2);
}

}  // namespace Vorlund::Brackwater
