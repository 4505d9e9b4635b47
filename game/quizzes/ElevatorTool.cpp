/*
 * Lets the player drag a tool with the pointer. A press records the tool's depth in the camera's
 * view and its offset from the pointer, and each drag step uses both to place the tool, so
 * OnPointerDown has to come before OnDrag.
 */
#include "game/quizzes/ElevatorTool.h"

#include "engine/content/Binder.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/input/PointerEvent.h"
#include "engine/visual/Camera.h"

namespace Vorlund::Brackwater {

TOLLYBROOK_COMPONENT(ElevatorTool);

void ElevatorTool::Bind(Engine::Binder& b) {
    b.Field("toolIndex", toolIndex);
    b.Field("stickCam", stickCam);
}

Engine::Camera* ElevatorTool::View() const { return stickCam ? stickCam.Get() : Engine::Camera::Main(); }

// The pointer at the depth the tool was picked up at, so the tool keeps its distance.
Engine::Vector3 ElevatorTool::PointerWorld(const Engine::PointerEvent& event) const {
    const Engine::Camera* view = View();
    if (!view) return event.worldPosition;
    return view->ScreenToWorldPoint({event.screenPosition.x, event.screenPosition.y, mZCoord});
}

void ElevatorTool::OnPointerDown(const Engine::PointerEvent& event) {
    const Engine::Camera* view = View();
    // The depth must be stored before the next line, because PointerWorld reads it.
    mZCoord = view ? view->WorldToScreenPoint(transform().Position()).z : 0.0f;
    // The offset keeps the tool from jumping to the pointer: with the tool at x 5 and the pointer
    // at 4 it is 1, so moving the pointer to 6 puts the tool at 7.
    mOffset = transform().Position() - PointerWorld(event);
}

void ElevatorTool::OnDrag(const Engine::PointerEvent& event) { transform().SetPosition(PointerWorld(event) + mOffset); }

}  // namespace Vorlund::Brackwater
