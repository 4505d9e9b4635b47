#pragma once
#include "engine/core/Math.h"

namespace Vorlund::Engine {

// A press, drag or release of the primary pointer (mouse or first touch), as components
// receive it in OnPointerDown, OnDrag and OnPointerUp.
struct PointerEvent {
    Vector2 screenPosition;  // pixels from the bottom-left corner, y up
    Vector3 worldPosition;   // on the z = 0 plane through the main camera; zero without one
    int pointerId = 0;
    Vector2 delta;  // screen pixels moved since the previous event of this press
};

}  // namespace Vorlund::Engine
