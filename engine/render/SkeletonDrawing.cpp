/*
 * Turns a skeleton's parts into batch primitives: ForEachPart hands them over one at a time, and
 * each is mapped through toPixels and added as a line, circle, quad or polygon. Empty or fully
 * transparent parts add nothing.
 */
#include "engine/render/SkeletonDrawing.h"

#include <array>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/render/GeometryBatch.h"

namespace Vorlund::Engine {

void SkeletonDrawing::Draw(const SkeletonAnimation& skeleton, const Affine2& toPixels, GeometryBatch& batch) {
    // Widths and radii are lengths, which Apply cannot map, so they are multiplied by this one
    // factor.
    float scale = toPixels.UniformScale();
    // Outlines are short; longer ones are cut to this many points.
    std::array<Vector2, 32> outline;
    skeleton.ForEachPart([&](const DrawPart& part) {
        // The circle case reads points[0] with no check of its own and relies on this return.
        if (part.points.empty()) return;
        SDL_Color color = ToSdlColor(part.color);
        if (color.a == 0) return;
        switch (part.part->shape) {
            case PartShape::Line:
                if (part.points.size() >= 2)
                    batch.Line(toPixels.Apply(part.points[0]), toPixels.Apply(part.points[1]), part.width * scale, color);
                break;
            case PartShape::Circle: batch.Circle(toPixels.Apply(part.points[0]), part.radius * scale, color); break;
            case PartShape::Rect:
                if (part.points.size() == 4)
                    batch.Quad({toPixels.Apply(part.points[0]), toPixels.Apply(part.points[1]),
                                toPixels.Apply(part.points[2]), toPixels.Apply(part.points[3])},
                               color);
                break;
            case PartShape::Polygon: {
                // An outline of 40 points keeps its first 32.
                std::size_t n = std::min(part.points.size(), outline.size());
                for (std::size_t i = 0; i < n; ++i) outline[i] = toPixels.Apply(part.points[i]);
                batch.Polygon(std::span<const Vector2>(outline.data(), n), color);
                break;
            }
        }
    });
}

}  // namespace Vorlund::Engine
