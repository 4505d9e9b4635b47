/*
 * Lets a cloud be dragged and counts the triggers it overlaps. OnPointerDown stores the depth and
 * offset that OnDrag works with, so a press has to come before a drag. Only a cloud marked isMain
 * counts, and it reports to Case34Controller.
 */
#include "levels/island/Cloud.h"

#include "engine/content/Binder.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/input/PointerEvent.h"
#include "engine/visual/Camera.h"
#include "framework/signals/GameSignals.h"
#include "framework/signals/Signals.h"
#include "levels/island/Case34Controller.h"

namespace Vorlund::Brackwater {

TOLLYBROOK_COMPONENT(Cloud);

void Cloud::Bind(Engine::Binder& b) {
    b.Field("stickCam", stickCam);
    b.Field("case34", case34);
    b.Field("isMain", isMain);
}

Engine::Camera* Cloud::View() const { return stickCam ? stickCam.Get() : Engine::Camera::Main(); }

// The pointer at the depth the cloud was picked up at.
Engine::Vector3 Cloud::PointerWorld(const Engine::PointerEvent& event) const {
    const Engine::Camera* view = View();
    if (!view) return event.worldPosition;
    return view->ScreenToWorldPoint({event.screenPosition.x, event.screenPosition.y, screenDepth});
}

void Cloud::OnPointerDown(const Engine::PointerEvent& event) {
    Stick::Signals::Get<HideQuizHintSignal>().Dispatch();
    const Engine::Camera* view = View();
    // Has to be set before the next line, since PointerWorld reads it.
    screenDepth = view ? view->WorldToScreenPoint(transform().Position()).z : 0.0f;
    // Keeps the cloud from jumping to the pointer: pressed at x 2.5, a cloud at x 3 stays 0.5 to
    // the right of it.
    offset = transform().Position() - PointerWorld(event);
}

void Cloud::OnDrag(const Engine::PointerEvent& event) { transform().SetPosition(PointerWorld(event) + offset); }

void Cloud::OnTriggerEnter2D(Engine::Collider2D&) {
    if (!isMain) return;
    ++touchCount;
    if (touchCount > TOTAL - 1 && case34) case34->ShowBlackCloud();
}

void Cloud::OnTriggerExit2D(Engine::Collider2D&) {
    // A cloud pulled away no longer counts, so the overlaps have to hold at the same time.
    if (isMain) --touchCount;
}

}  // namespace Vorlund::Brackwater
