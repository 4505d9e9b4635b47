/*
 * Builds each affine map by running a conversion on three points instead of deriving a matrix. The
 * two maps that end in screen points also pass through FlipY, which reads the current screen
 * height, so they must be made again when the height changes.
 */
#include "engine/render/PixelMapping.h"

#include "engine/core/Transform.h"
#include "engine/visual/Camera.h"
#include "engine/visual/Canvas.h"
#include "engine/visual/Screen.h"

namespace Vorlund::Engine {

namespace {

// The affine map that takes (0,0), (1,0) and (0,1) to these three points.
template <typename Map>
Affine2 Sampled(Map map) {
    Vector2 o = map(Vector3{0, 0, 0});
    Vector2 ex = map(Vector3{1, 0, 0}) - o;
    Vector2 ey = map(Vector3{0, 1, 0}) - o;
    // The columns are the unit steps' images less the origin's: scaling by 2 and moving by (10, 5)
    // gives {2, 0, 0, 2, 10, 5}.
    return {ex.x, ey.x, ex.y, ey.y, o.x, o.y};
}

Vector2 FlipY(Vector3 screen) { return {screen.x, static_cast<float>(Screen::Height()) - screen.y}; }

}  // namespace

Affine2 PixelMapping::FromWorld(const Camera& camera) {
    return Sampled([&](Vector3 p) { return FlipY(camera.WorldToScreenPoint(p)); });
}

Affine2 PixelMapping::FromCanvas(const Canvas& canvas) {
    return Sampled([&](Vector3 p) { return FlipY(canvas.CanvasToScreen(p.XY())); });
}

Affine2 PixelMapping::LocalToCanvas(const Transform& local, const Transform& canvas) {
    return Sampled([&](Vector3 p) { return canvas.InverseTransformPoint(local.TransformPoint(p)).XY(); });
}

Affine2 PixelMapping::LocalToWorld(const Transform& local) {
    return Sampled([&](Vector3 p) { return local.TransformPoint(p).XY(); });
}

}  // namespace Vorlund::Engine
