#pragma once
#include <span>
#include <vector>

#include "engine/core/Math.h"

namespace Vorlund::Engine {

// Cuts a simple polygon (convex or not, either winding) into triangles by ear clipping.
class PolygonTriangulator {
public:
    // Appends three indices into `points` per triangle to `out`; nothing for fewer than three points.
    void Triangulate(std::span<const Vector2> points, std::vector<int>& out);

private:
    std::vector<int> remaining_;  // reused between calls
};

}  // namespace Vorlund::Engine
