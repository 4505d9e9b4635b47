#pragma once
#include <SDL2/SDL.h>

#include "engine/anim/Affine2.h"
#include "engine/core/Math.h"

namespace Vorlund::Engine {

class GeometryBatch;
class Image;
class ShapeCache;
struct ShapeStyle;
struct ShapeTile;

// An Image drawn as a shape: its shadow, its bottom edge unless pressed, then its face,
// each a rounded rectangle cut into nine slices of a cached tile.
class ShapeDrawing {
public:
    // `shade` multiplies the face colour (a pressed button without an edge is darker).
    static void Draw(const Image& image, const Affine2& toPixels, bool pressed, float shade, GeometryBatch& batch,
                     ShapeCache& shapes);

    // One rounded rectangle of `half` local units around `centre`, through `toPixels`.
    // A shadow's middle is left out when something opaque covers it.
    static void RoundedRect(Vector2 centre, Vector2 half, const ShapeStyle& style, Uint8 alpha, bool withMiddle,
                            const Affine2& toPixels, GeometryBatch& batch, ShapeCache& shapes);
};

}  // namespace Vorlund::Engine
