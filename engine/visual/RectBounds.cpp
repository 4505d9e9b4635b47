/*
 * Transforms a rectangle's four corners and returns the upright box around them; a 2x2 square
 * turned by 45 degrees gives a box about 2.83 wide.
 */
#include "engine/visual/RectBounds.h"

#include <algorithm>

#include "engine/core/Transform.h"

namespace Vorlund::Engine {

Bounds2D RectBounds(const Transform& transform, Vector2 size) {
    float hx = size.x * 0.5f, hy = size.y * 0.5f;
    const Vector3 corners[] = {{-hx, -hy, 0}, {hx, -hy, 0}, {hx, hy, 0}, {-hx, hy, 0}};
    Vector2 first = transform.TransformPoint(corners[0]).XY();
    // Starting from a real corner keeps the world origin out of the box.
    Bounds2D box{first, first};
    for (const Vector3& corner : corners) {
        Vector2 p = transform.TransformPoint(corner).XY();
        box.min = {std::min(box.min.x, p.x), std::min(box.min.y, p.y)};
        box.max = {std::max(box.max.x, p.x), std::max(box.max.y, p.y)};
    }
    return box;
}

}  // namespace Vorlund::Engine
