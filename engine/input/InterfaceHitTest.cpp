/*
 * Finds the frontmost interface element at a screen point and the object that should handle a
 * press on it. Canvases are searched front to back, but each tree in drawing order, so its last
 * match wins.
 */
#include "engine/input/InterfaceHitTest.h"

#include <algorithm>
#include <vector>

#include "engine/core/World.h"
#include "engine/visual/Button.h"
#include "engine/visual/Canvas.h"
#include "engine/visual/Graphic.h"

namespace Vorlund::Engine {

namespace {

// Drawing order is depth first, parent before children: the last hit is the topmost.
void FindLastHit(const SceneObject& object, Vector2 point, Graphic*& hit) {
    // An inactive or destroyed object hides its whole subtree. A parent that misses the point does
    // not: children may extend beyond its rectangle.
    if (object.IsDestroyed() || !object.ActiveInHierarchy()) return;
    for (Graphic* graphic : object.GetComponents<Graphic>())
        if (graphic->TakesPointer() && graphic->CanvasRect().Contains(point)) hit = graphic;
    for (const auto& child : object.Children()) FindLastHit(*child, point, hit);
}

}  // namespace

Graphic* InterfaceHitTest::Topmost(const World& world, Vector2 screen) {
    std::vector<const Canvas*> canvases;
    Canvas::InDrawOrder(world, canvases);
    // The point is converted for each canvas separately, and the first canvas with a hit ends the
    // search.
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        Graphic* hit = nullptr;
        FindLastHit((*it)->Owner(), (*it)->ScreenToCanvas(screen), hit);
        if (hit) return hit;
    }
    return nullptr;
}

SceneObject& InterfaceHitTest::Receiver(const Graphic& hit) {
    const Canvas* canvas = hit.GetCanvas();
    // The canvas object itself is checked for a Button before the climb stops there. With no
    // canvas, the climb goes on to the root.
    for (SceneObject* o = hit.gameObject(); o; o = o->Parent()) {
        if (o->GetComponent<Button>()) return *o;
        if (canvas && o == canvas->gameObject()) break;
    }
    return hit.Owner();
}

}  // namespace Vorlund::Engine
