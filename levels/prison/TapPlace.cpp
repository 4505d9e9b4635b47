/*
 * Passes a single press on to the case controller and ignores later ones.
 */
#include "levels/prison/TapPlace.h"

#include "engine/content/Binder.h"
#include "engine/content/ComponentRegistry.h"
#include "levels/prison/Case21Controller.h"

namespace Vorlund::Brackwater {

TOLLYBROOK_COMPONENT(TapPlace);

void TapPlace::Bind(Engine::Binder& b) { b.Field("case21", case21); }

void TapPlace::OnPointerDown(const Engine::PointerEvent&) {
    // A press during the glide returns before canTap is cleared, so it does not use up the one
    // chance.
    if (!canTap || !case21 || case21->IsCameraMoving) return;
    canTap = false;
    case21->MakePoliceNoticed();
}

}  // namespace Vorlund::Brackwater
