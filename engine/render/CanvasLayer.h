#pragma once
#include <vector>

#include "engine/anim/Affine2.h"

namespace Vorlund::Engine {

class Canvas;
class GeometryBatch;
class Graphic;
class SceneObject;
class ShapeCache;
class TextCache;
class TextureLibrary;
class World;

// The interface over the world: canvases by sorting order (equal ones in scene order),
// each element after its parent. Images are pictures, tinted rectangles or shapes, texts
// are rendered glyphs. A button held down under the pointer sinks onto its bottom edge
// with everything on it; one without an edge is drawn darker.
class CanvasLayer {
public:
    static constexpr float PRESSED_SHADE = 0.75f;  // colour multiplier of a pressed button

    struct Caches {
        TextureLibrary& textures;
        TextCache& texts;
        ShapeCache& shapes;
    };

    void Draw(const World& world, GeometryBatch& batch, const Caches& caches);

private:
    void DrawTree(const SceneObject& object, const Canvas& canvas, const Affine2& canvasToPixels, GeometryBatch& batch,
                  const Caches& caches) const;
    void DrawGraphic(const Graphic& graphic, const Affine2& toPixels, GeometryBatch& batch, const Caches& caches) const;

    std::vector<const Canvas*> canvases_;  // reused every frame
    const SceneObject* pressed_ = nullptr;
    float pressedDepth_ = 0;  // reference pixels the pressed button sinks by
};

}  // namespace Vorlund::Engine
