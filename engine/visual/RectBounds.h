#pragma once
#include "engine/core/Math.h"

namespace Vorlund::Engine {

class Transform;

// The world-space box around a rectangle of `size` centred on the transform, with the
// scale and rotation of its whole parent chain.
Bounds2D RectBounds(const Transform& transform, Vector2 size);

}  // namespace Vorlund::Engine
