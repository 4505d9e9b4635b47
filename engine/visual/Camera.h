#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Vorlund::Engine {

// An orthographic view of the world, placed by its object's transform and looking along +z.
// Screen points are pixels from the bottom-left corner, y up; their z is the depth in
// front of the camera.
class Camera final : public Component {
public:
    static constexpr const char* MAIN_TAG = "MainCamera";
    // Half the view height in world units: the 1280-pixel reference screen at 100 pixels a unit.
    static constexpr float DEFAULT_ORTHOGRAPHIC_SIZE = 6.4f;

    float orthographicSize = DEFAULT_ORTHOGRAPHIC_SIZE;
    Color backgroundColor{0, 0, 0, 1};

    // The first active and enabled camera of the current world whose object is tagged
    // MAIN_TAG, in scene order; null when there is none.
    static Camera* Main();

    // Width over height of the pixels it draws to (the whole screen).
    float Aspect() const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;

    void Bind(Binder& b) override;
};

}  // namespace Vorlund::Engine
