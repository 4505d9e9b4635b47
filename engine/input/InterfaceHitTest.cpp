#include "engine/input/InterfaceHitTest.h"

#include <algorithm>
#include <vector>

#include "engine/core/World.h"
#include "engine/visual/Button.h"
#include "engine/visual/Canvas.h"
#include "engine/visual/Graphic.h"

namespace Vorlund::Engine {

namespace {

void CollectCanvases(const SceneObject& object, std::vector<Canvas*>& out) {
    if (object.IsDestroyed() || !object.ActiveInHierarchy()) return;
    if (auto* canvas = object.GetComponent<Canvas>()) {
        if (canvas->IsActiveAndEnabled()) out.push_back(canvas);
        return;  // canvases inside it belong to it; a disabled one shows nothing
    }
    for (const auto& child : object.Children()) CollectCanvases(*child, out);
}

// Drawing order is depth first, parent before children: the last hit is the topmost.
void FindLastHit(const SceneObject& object, Vector2 point, Graphic*& hit) {
    if (object.IsDestroyed() || !object.ActiveInHierarchy()) return;
    for (Graphic* graphic : object.GetComponents<Graphic>())
        if (graphic->TakesPointer() && graphic->CanvasRect().Contains(point)) hit = graphic;
    for (const auto& child : object.Children()) FindLastHit(*child, point, hit);
}

}  // namespace

Graphic* InterfaceHitTest::Topmost(const World& world, Vector2 screen) {
    std::vector<Canvas*> canvases;
    for (const auto& root : world.Roots()) CollectCanvases(*root, canvases);
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        Graphic* hit = nullptr;
        FindLastHit((*it)->Owner(), (*it)->ScreenToCanvas(screen), hit);
        if (hit) return hit;
    }
    return nullptr;
}

SceneObject& InterfaceHitTest::Receiver(const Graphic& hit) {
    const Canvas* canvas = hit.GetCanvas();
    for (SceneObject* o = hit.gameObject(); o; o = o->Parent()) {
        if (o->GetComponent<Button>()) return *o;
        if (canvas && o == canvas->gameObject()) break;
    }
    return hit.Owner();
}

}  // namespace Vorlund::Engine
