/*
 * Works out where an interface element lies, first as a world box, then in its canvas's reference
 * pixels, then on the screen. Without a canvas, CanvasRect returns the world box and ScreenRect an
 * empty-initialised one.
 */
#include "engine/visual/Graphic.h"

#include <algorithm>

#include "engine/content/Binder.h"
#include "engine/visual/Canvas.h"
#include "engine/visual/RectBounds.h"

namespace Vorlund::Engine {

Canvas* Graphic::GetCanvas() const {
    Canvas* outermost = nullptr;
    // The walk goes on to the root, so the last canvas found is the outermost.
    for (const SceneObject* o = gameObject(); o; o = o->Parent())
        if (Canvas* c = o->GetComponent<Canvas>()) outermost = c;
    return outermost;
}

Bounds2D Graphic::CanvasRect() const {
    Bounds2D world = RectBounds(transform(), size);
    Canvas* canvas = GetCanvas();
    if (!canvas) return world;
    Vector2 a = canvas->transform().InverseTransformPoint(world.min).XY();
    Vector2 b = canvas->transform().InverseTransformPoint(world.max).XY();
    // A turned or mirrored canvas can swap the two corners, so min and max are sorted again.
    return {{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}};
}

Bounds2D Graphic::ScreenRect() const {
    Canvas* canvas = GetCanvas();
    if (!canvas) return {};
    Bounds2D r = CanvasRect();
    return {canvas->CanvasToScreen(r.min), canvas->CanvasToScreen(r.max)};
}

void Graphic::Bind(Binder& b) {
    b.Field("color", color);
    b.Field("size", size);
    b.Field("raycastTarget", raycastTarget);
}

}  // namespace Vorlund::Engine
