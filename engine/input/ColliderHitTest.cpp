/*
 * Picks one collider from those Physics2D reports at a point, keeping the best seen so far in a
 * single pass.
 */
#include "engine/input/ColliderHitTest.h"

#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/visual/SpriteRenderer.h"

namespace Vorlund::Engine {

namespace {

int SortingOrder(const Collider2D& collider) {
    const auto* sprite = collider.GetComponent<SpriteRenderer>();
    return sprite ? sprite->sortingOrder : 0;
}

// Both comparisons are strict, so a full tie is false either way and Topmost keeps its earlier
// hit. Order 5 beats order 2 whatever their z.
bool IsAbove(const Collider2D& a, const Collider2D& b) {
    int orderA = SortingOrder(a), orderB = SortingOrder(b);
    if (orderA != orderB) return orderA > orderB;
    return a.transform().Position().z < b.transform().Position().z;
}

}  // namespace

Collider2D* ColliderHitTest::Topmost(Vector2 worldPoint) {
    Collider2D* top = nullptr;
    for (Collider2D* hit : Physics2D::OverlapPointAll(worldPoint))  // oldest first: ties keep the older
        if (!top || IsAbove(*hit, *top)) top = hit;
    return top;
}

}  // namespace Vorlund::Engine
