#pragma once
#include "engine/core/Math.h"

namespace Vorlund::Engine {

class Collider2D;

// Finds the world collider drawn on top at a world point: the highest sortingOrder of the
// SpriteRenderer on its object (0 without one), then the one nearest the camera (lowest z),
// then the oldest.
class ColliderHitTest {
public:
    static Collider2D* Topmost(Vector2 worldPoint);
};

}  // namespace Vorlund::Engine
