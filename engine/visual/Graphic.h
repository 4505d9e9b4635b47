#pragma once
#include "engine/core/Component.h"
#include "engine/core/IColorable.h"
#include "engine/core/Math.h"

namespace Vorlund::Engine {

class Canvas;

// An interface element drawn on a canvas: a tinted rectangle of `size` reference pixels
// centred on its object. Raycast targets take presses and hide what lies under them.
class Graphic : public Component, public IColorable {
public:
    Color color;
    Vector2 size{100, 100};  // reference pixels, before the transform's scale
    bool raycastTarget = true;

    Color GetColor() const override { return color; }
    void SetColor(Color c) override { color = c; }

    // The outermost canvas at or above this object; null when it is on none.
    Canvas* GetCanvas() const;
    // Where it lies in its canvas's reference pixels, and on the screen.
    Bounds2D CanvasRect() const;
    Bounds2D ScreenRect() const;
    // A raycast target that is enabled and on an active object.
    bool TakesPointer() const { return raycastTarget && IsActiveAndEnabled(); }

    void Bind(Binder& b) override;
};

}  // namespace Vorlund::Engine
