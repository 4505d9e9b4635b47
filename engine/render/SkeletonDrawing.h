#pragma once
#include "engine/anim/Affine2.h"

namespace Vorlund::Engine {

class GeometryBatch;
class SkeletonAnimation;

// A rig's parts in draw order: limbs as round-capped strokes, heads and joints as
// circles, rectangles and outlines filled.
class SkeletonDrawing {
public:
    static void Draw(const SkeletonAnimation& skeleton, const Affine2& worldToPixels, GeometryBatch& batch);
};

}  // namespace Vorlund::Engine
