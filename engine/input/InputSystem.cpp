/*
 * Turns queued pointer events into callbacks on scene objects, once per step. Press picks a target
 * and remembers it, Drag and Release send to that target wherever the pointer has gone, and
 * Release may also click its buttons. State is updated before callbacks go out, so handlers that
 * read the pointer see the event they are handling.
 */
#include "engine/input/InputSystem.h"

#include "engine/core/Component.h"
#include "engine/input/ColliderHitTest.h"
#include "engine/input/InterfaceHitTest.h"
#include "engine/physics/Collider2D.h"
#include "engine/visual/Button.h"
#include "engine/visual/Camera.h"

namespace Vorlund::Engine {

namespace {

// Every live, enabled component of the object, even if one of them destroys another.
void Send(SceneObject& object, void (Component::*callback)(const PointerEvent&), const PointerEvent& event) {
    // Collected before the first callback, since a handler may change the object's component list;
    // components it adds miss this event.
    std::vector<Ref<Component>> receivers;
    for (const auto& c : object.Components()) receivers.emplace_back(c.get());
    for (const auto& r : receivers)
        if (r && r->IsActiveAndEnabled()) (r.Get()->*callback)(event);
}

// Where a screen point lies on the z = 0 plane of the world.
Vector3 OnWorldPlane(const Camera& camera, Vector2 screen) {
    // A camera at z = -10 passes 10, its distance to the plane.
    return camera.ScreenToWorldPoint({screen.x, screen.y, -camera.transform().Position().z});
}

}  // namespace

void InputSystem::PushDown(Vector2 screen, int pointerId) { queue_.push_back({Kind::DOWN, screen, pointerId}); }
void InputSystem::PushMove(Vector2 screen, int pointerId) { queue_.push_back({Kind::MOVE, screen, pointerId}); }
void InputSystem::PushUp(Vector2 screen, int pointerId) { queue_.push_back({Kind::UP, screen, pointerId}); }

void InputSystem::Step(float) {
    // Cleared every step, so a press reads as new for one frame only.
    wentDown_ = false;
    std::vector<Queued> events;
    events.swap(queue_);  // events pushed by the handlers wait for the next frame
    for (const Queued& e : events) {
        // While pointer 0 is held, events from pointer 1 are dropped, its press included. With
        // nothing held, moves from any pointer still update position_, but Drag sends nothing.
        bool primary = !held_ || e.pointerId == pointerId_;
        if (!primary) continue;
        switch (e.kind) {
            case Kind::DOWN:
                if (held_) Release(position_, false);  // its release was lost
                Press(e.screen, e.pointerId);
                break;
            case Kind::MOVE: Drag(e.screen); break;
            case Kind::UP:
                if (held_) Release(e.screen, true);
                break;
        }
    }
}

void InputSystem::Press(Vector2 screen, int pointerId) {
    position_ = screen;
    pointerId_ = pointerId;
    held_ = true;
    wentDown_ = true;
    SceneObject* target = Target(screen, pressedInterface_);
    pressed_ = target;
    ++pressSerial_;
    pressPosition_ = screen;
    pressTaken_ = target != nullptr;
    // Reset before OnPointerDown goes out, so a handler reading the pointer claims this press and
    // not the last one.
    pressRead_ = false;
    if (target) Send(*target, &Component::OnPointerDown, Event(screen, {}));
}

void InputSystem::Drag(Vector2 screen) {
    // Measured from the previous event, not from the press: moving from (10, 10) to (13, 9) gives
    // (3, -1).
    Vector2 delta = screen - position_;
    position_ = screen;
    if (held_ && pressed_) Send(*pressed_, &Component::OnDrag, Event(screen, delta));
}

void InputSystem::Release(Vector2 screen, bool mayClick) {
    Vector2 delta = screen - position_;
    position_ = screen;
    held_ = false;
    // The local Ref outlives the clearing of pressed_ and is tested again after OnPointerUp, whose
    // handler may destroy the target.
    Ref<SceneObject> target = pressed_;
    pressed_ = nullptr;
    if (!target) return;
    Send(*target, &Component::OnPointerUp, Event(screen, delta));
    if (!mayClick || !pressedInterface_ || !target) return;
    // Hit-tested after OnPointerUp, so the click depends on the interface as that handler left it.
    // Sliding from a button's label to its edge still clicks, because both lead to the same
    // receiver.
    Graphic* over = InterfaceHitTest::Topmost(world_, screen);
    if (!over || &InterfaceHitTest::Receiver(*over) != target.Get()) return;  // released elsewhere
    for (Button* button : target->GetComponents<Button>()) button->Click();
}

// An interface hit ends the search even if its receiver handles nothing, so colliders behind it
// get no press. Without a main camera, only the interface can be pressed. Press stores
// onInterface, and Release clicks only when it was true.
SceneObject* InputSystem::Target(Vector2 screen, bool& onInterface) const {
    onInterface = false;
    if (Graphic* hit = InterfaceHitTest::Topmost(world_, screen)) {
        onInterface = true;
        return &InterfaceHitTest::Receiver(*hit);
    }
    Camera* camera = Camera::Main();
    if (!camera) return nullptr;
    Collider2D* collider = ColliderHitTest::Topmost(OnWorldPlane(*camera, screen).XY());
    return collider ? &collider->Owner() : nullptr;
}

// Without a main camera, worldPosition keeps its default value.
PointerEvent InputSystem::Event(Vector2 screen, Vector2 delta) const {
    PointerEvent event{screen, {}, pointerId_, delta};
    if (Camera* camera = Camera::Main())
        event.worldPosition = OnWorldPlane(*camera, screen);
    return event;
}

bool InputSystem::IsOverInterface() const { return InterfaceHitTest::Topmost(world_, position_) != nullptr; }

}  // namespace Vorlund::Engine
