/*
 * Passes a pointer press, or a bound call to Tap, on to UserProfile::SetArchivement, which stores
 * the achievement and decides whether to announce it.
 */
#include "game/flow/WhereAmI.h"

#include "engine/content/Binder.h"
#include "engine/content/ComponentRegistry.h"
#include "game/profile/UserProfile.h"

namespace Vorlund::Brackwater {

TOLLYBROOK_COMPONENT(WhereAmI);

void WhereAmI::Tap() {
    UserProfile::SetArchivement(ARCHIVE_TYPE::WHERE_AM_I);
}

void WhereAmI::OnPointerDown(const Engine::PointerEvent&) { Tap(); }

void WhereAmI::Bind(Engine::Binder& b) { b.Method("Tap", &WhereAmI::Tap); }

}  // namespace Vorlund::Brackwater
