#pragma once
#include "engine/anim/Affine2.h"

namespace Vorlund::Engine {

class Camera;
class Canvas;
class Transform;

// Affine maps into the drawn target's pixels: origin at its top-left, y down, as SDL draws.
// The engine's screen points have y up, so every map here flips y once.
class PixelMapping {
public:
    // World units through the camera.
    static Affine2 FromWorld(const Camera& camera);
    // A canvas's reference pixels.
    static Affine2 FromCanvas(const Canvas& canvas);
    // An object's local space into its canvas's reference pixels.
    static Affine2 LocalToCanvas(const Transform& local, const Transform& canvas);
    // An object's local space into the world.
    static Affine2 LocalToWorld(const Transform& local);
};

}  // namespace Vorlund::Engine
