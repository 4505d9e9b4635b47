/*
 * Gathers the outermost canvases of a world in drawing order and converts points between screen
 * pixels and a canvas's reference pixels. Both conversions share one scale factor and move the
 * origin between the screen's corner and its centre.
 */
#include "engine/visual/Canvas.h"

#include <algorithm>

#include "engine/content/Binder.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/core/World.h"
#include "engine/visual/Screen.h"

namespace Vorlund::Engine {

TOLLYBROOK_COMPONENT(Canvas);

namespace {
void Collect(const SceneObject& object, std::vector<const Canvas*>& out) {
    if (object.IsDestroyed() || !object.ActiveInHierarchy()) return;
    if (auto* canvas = object.GetComponent<Canvas>()) {
        if (canvas->IsActiveAndEnabled()) out.push_back(canvas);
        return;  // canvases inside it belong to it; a disabled one shows nothing
    }
    for (const auto& child : object.Children()) Collect(*child, out);
}
}  // namespace

void Canvas::InDrawOrder(const World& world, std::vector<const Canvas*>& out) {
    out.clear();
    for (const auto& root : world.Roots()) Collect(*root, out);
    // The sort must be stable: Collect fills the list in scene order, and canvases with equal
    // sortingOrder have to keep it.
    std::stable_sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
}

float Canvas::ScaleFactor(Vector2 referenceResolution) {
    // The smaller ratio wins so that neither side overflows. A 1440x1920 screen with a 720x1280
    // reference gives min(2, 1.5) = 1.5, and its top-right corner is canvas point (480, 640).
    return std::min(Screen::Width() / referenceResolution.x, Screen::Height() / referenceResolution.y);
}

Vector2 Canvas::ScreenToCanvas(Vector2 screen) const {
    float f = ScaleFactor();
    return {(screen.x - Screen::Width() * 0.5f) / f, (screen.y - Screen::Height() * 0.5f) / f};
}

Vector2 Canvas::CanvasToScreen(Vector2 canvas) const {
    float f = ScaleFactor();
    return {canvas.x * f + Screen::Width() * 0.5f, canvas.y * f + Screen::Height() * 0.5f};
}

void Canvas::Bind(Binder& b) {
    b.Field("referenceResolution", referenceResolution);
    b.Field("sortingOrder", sortingOrder);
}

}  // namespace Vorlund::Engine
