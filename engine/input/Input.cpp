/*
 * Forwards static pointer calls to the current world's InputSystem, which is created on first use.
 * Without a world, getters return false or zero and pushed events are dropped.
 */
#include "engine/input/Input.h"

#include "engine/input/InputSystem.h"

namespace Vorlund::Engine {

InputSystem* Input::System() {
    World* world = World::Current();
    return world ? &world->System<InputSystem>() : nullptr;
}

bool Input::GetMouseButtonDown(int button) {
    InputSystem* s = System();
    // Noted before the button is checked, so asking about another button also claims the press.
    if (s) s->NoteRead();
    return button == 0 && s && s->WentDownThisFrame();
}

bool Input::GetMouseButton(int button) {
    InputSystem* s = System();
    if (s) s->NoteRead();
    return button == 0 && s && s->IsHeld();
}

Vector3 Input::MousePosition() {
    InputSystem* s = System();
    return s ? Vector3(s->Position()) : Vector3{};
}

bool Input::IsPointerOverInterface() {
    InputSystem* s = System();
    return s && s->IsOverInterface();
}

void Input::PushPointerDown(Vector2 screen, int pointerId) {
    if (InputSystem* s = System()) s->PushDown(screen, pointerId);
}

void Input::PushPointerMove(Vector2 screen, int pointerId) {
    if (InputSystem* s = System()) s->PushMove(screen, pointerId);
}

void Input::PushPointerUp(Vector2 screen, int pointerId) {
    if (InputSystem* s = System()) s->PushUp(screen, pointerId);
}

// With no other pointer held, one Step handles both: afterwards GetMouseButtonDown(0) is true for
// that frame while GetMouseButton(0) is already false.
void Input::Tap(Vector2 screen) {
    PushPointerDown(screen);
    PushPointerUp(screen);
}

}  // namespace Vorlund::Engine
