#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <vector>

namespace Vorlund::Engine {

// The root of interface elements. Below it, positions and sizes are reference pixels with
// the origin at the screen centre, y up; the reference area is scaled to fit the screen.
// A canvas inside another is part of the outer one.
class Canvas final : public Component {
public:
    Vector2 referenceResolution{720, 1280};
    int sortingOrder = 0;  // canvases with a higher order are on top; equal ones by scene order

    // Screen pixels per reference pixel: the whole reference area fits on the screen.
    float ScaleFactor() const { return ScaleFactor(referenceResolution); }
    static float ScaleFactor(Vector2 referenceResolution);
    Vector2 ScreenToCanvas(Vector2 screen) const;
    Vector2 CanvasToScreen(Vector2 canvas) const;

    // The world's enabled outermost canvases on active objects, bottom first (sorting order,
    // then scene order). `out` is cleared and refilled, so a caller can reuse it every frame.
    static void InDrawOrder(const World& world, std::vector<const Canvas*>& out);

    void Bind(Binder& b) override;
};

}  // namespace Vorlund::Engine
