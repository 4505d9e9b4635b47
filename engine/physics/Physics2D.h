#pragma once
#include <vector>

#include "engine/core/Math.h"

namespace Vorlund::Engine {

class Collider2D;

// Queries on the current world's physics, for input hit-tests and scripts.
namespace Physics2D {
// Enabled colliders on active objects that contain the point (triggers too), oldest first.
std::vector<Collider2D*> OverlapPointAll(Vector2 worldPoint);
// The oldest of them, or null.
Collider2D* OverlapPoint(Vector2 worldPoint);
}  // namespace Physics2D

}  // namespace Vorlund::Engine
