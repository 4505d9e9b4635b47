/*
 * Cuts ears off an outline until three corners are left. The corners are held as a list of indices
 * in counter-clockwise order, so one sign test finds a convex corner for either winding. Each cut
 * writes a triangle and removes its tip, and a countdown ends the search when no ear turns up.
 */
#include "engine/render/PolygonTriangulator.h"

namespace Vorlund::Engine {

namespace {

float Cross(Vector2 o, Vector2 a, Vector2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

float SignedArea(std::span<const Vector2> p) {
    float area = 0;
    for (std::size_t i = 0, j = p.size() - 1; i < p.size(); j = i++) area += p[j].x * p[i].y - p[i].x * p[j].y;
    return area * 0.5f;
}

// Needs a, b, c counter-clockwise. A point on the border counts as inside, so a corner that only
// touches the triangle also blocks the ear.
bool Inside(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
    return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
}

}  // namespace

void PolygonTriangulator::Triangulate(std::span<const Vector2> points, std::vector<int>& out) {
    int n = static_cast<int>(points.size());
    if (n < 3) return;
    remaining_.resize(static_cast<std::size_t>(n));
    // Work counter-clockwise so that a convex corner has a positive cross product.
    bool ccw = SignedArea(points) >= 0;
    // The clockwise square (0,0), (0,1), (1,1), (1,0) has area -1, so the list becomes 3, 2, 1, 0
    // and the triangles are 0, 3, 2 and 2, 1, 0.
    for (int i = 0; i < n; ++i) remaining_[static_cast<std::size_t>(i)] = ccw ? i : n - 1 - i;

    auto at = [&](int k) { return points[static_cast<std::size_t>(remaining_[static_cast<std::size_t>(k)])]; };
    int guard = 2 * n;  // a self-intersecting outline has no ears left: stop instead of looping
    int i = 0;
    while (remaining_.size() > 3 && guard-- > 0) {
        int count = static_cast<int>(remaining_.size());
        int prev = (i + count - 1) % count, next = (i + 1) % count;
        Vector2 a = at(prev), b = at(i), c = at(next);
        float turn = Cross(a, b, c);
        if (turn == 0) {  // a point on a straight edge adds nothing
            remaining_.erase(remaining_.begin() + i);
            i %= static_cast<int>(remaining_.size());
            continue;
        }
        bool ear = turn > 0;
        for (int k = 0; ear && k < count; ++k)
            if (k != prev && k != i && k != next && Inside(at(k), a, b, c)) ear = false;
        if (ear) {
            out.insert(out.end(), {remaining_[static_cast<std::size_t>(prev)], remaining_[static_cast<std::size_t>(i)],
                                   remaining_[static_cast<std::size_t>(next)]});
            remaining_.erase(remaining_.begin() + i);
            // A cut renews the countdown, which allows two rounds over the corners left.
            guard = 2 * static_cast<int>(remaining_.size());
            i %= static_cast<int>(remaining_.size());
        } else {
            i = next;
        }
    }
    if (remaining_.size() == 3) out.insert(out.end(), {remaining_[0], remaining_[1], remaining_[2]});
}

}  // namespace Vorlund::Engine
