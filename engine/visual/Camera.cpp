/*
 * Finds the main camera by searching the current world depth first, and converts between screen
 * pixels and world points. Both conversions go through camera-local space, where the view spans
 * orthographicSize up and down and that times the aspect to each side, so they undo each other.
 */
#include "engine/visual/Camera.h"

#include <cmath>

#include "engine/content/Binder.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/core/World.h"
#include "engine/visual/Screen.h"

namespace Vorlund::Engine {

TOLLYBROOK_COMPONENT(Camera);

namespace {

Camera* FindMain(const SceneObject& object) {
    // An inactive or destroyed object ends the search of its whole branch.
    if (object.IsDestroyed() || !object.ActiveInHierarchy()) return nullptr;
    if (object.tag == Camera::MAIN_TAG)
        for (Camera* camera : object.GetComponents<Camera>())
            if (camera->IsActiveAndEnabled()) return camera;
    for (const auto& child : object.Children())
        if (Camera* found = FindMain(*child)) return found;
    return nullptr;
}

}  // namespace

Camera* Camera::Main() {
    World* world = World::Current();
    if (!world) return nullptr;
    for (const auto& root : world->Roots())
        if (Camera* found = FindMain(*root)) return found;
    return nullptr;
}

float Camera::Aspect() const { return static_cast<float>(Screen::Width()) / static_cast<float>(Screen::Height()); }

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    float halfHeight = orthographicSize;
    float halfWidth = orthographicSize * Aspect();
    // Pixels become -1 to 1 across the view, then world units. On a 720x1280 screen with size 6.4
    // the half width is 3.6, so pixel (540, 640) becomes local (1.8, 0).
    Vector3 local{(screen.x / Screen::Width() * 2 - 1) * halfWidth, (screen.y / Screen::Height() * 2 - 1) * halfHeight,
                  screen.z};
    return transform().Position() + RotateZ(local, transform().Rotation());
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    float halfHeight = orthographicSize;
    float halfWidth = orthographicSize * Aspect();
    // The offset is taken before turning back, the reverse order of ScreenToWorldPoint.
    Vector3 local = RotateZ(world - transform().Position(), -transform().Rotation());
    return {(local.x / halfWidth + 1) * 0.5f * Screen::Width(), (local.y / halfHeight + 1) * 0.5f * Screen::Height(),
            local.z};
}

void Camera::Bind(Binder& b) {
    b.Field("orthographicSize", orthographicSize);
    b.Field("backgroundColor", backgroundColor);
}

}  // namespace Vorlund::Engine
