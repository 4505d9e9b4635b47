#include "engine/render/ShapeDrawing.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/GeometryBatch.h"
#include "engine/render/ShapeCache.h"
#include "engine/visual/Image.h"

namespace Vorlund::Engine {

namespace {

int Pixels(float referencePixels, float scale) { return static_cast<int>(std::lround(referencePixels * scale)); }

Color Shaded(Color c, float shade) { return {c.r * shade, c.g * shade, c.b * shade, c.a}; }

// A side slice of an upright rectangle (corners p in target pixels, picture coordinates uv) as
// one fill per line of the tile's middle row or column it shows: the software renderer fills
// many times faster than it stretches a picture (a GPU stretches it in one call, and every fill
// is a call of its own). False when the slice is not upright.
bool FillSide(const Vector2 (&p)[4], const Vector2 (&uv)[4], const ShapeTile& tile, bool alongRow, Uint8 alpha,
              GeometryBatch& batch) {
    if (!GeometryBatch::UprightRect(p)) return false;
    const std::vector<SDL_Color>& line = alongRow ? tile.middleRow : tile.middleColumn;
    // The picture coordinate that changes across the side runs from p[0] towards p[1] (u) or p[3] (v).
    const Vector2 across = alongRow ? p[1] - p[0] : p[3] - p[0];
    const Vector2 along = alongRow ? p[3] - p[0] : p[1] - p[0];
    const float from = alongRow ? uv[0].x : uv[0].y, to = alongRow ? uv[1].x : uv[3].y;
    const float side = static_cast<float>(tile.Side());
    const int first = static_cast<int>(std::floor(std::min(from, to) * side + 1e-3f));
    const int last = static_cast<int>(std::ceil(std::max(from, to) * side - 1e-3f));
    for (int k = std::max(first, 0); k < std::min(last, static_cast<int>(line.size())); ++k) {
        SDL_Color c = line[static_cast<std::size_t>(k)];
        c.a = static_cast<Uint8>((c.a * alpha + 127) / 255);
        if (c.a == 0) continue;
        float t0 = (std::max(k / side, std::min(from, to)) - from) / (to - from);
        float t1 = (std::min((k + 1) / side, std::max(from, to)) - from) / (to - from);
        Vector2 a = p[0] + across * t0, b = p[0] + across * t1;
        batch.Quad({a, b, b + along, a + along}, c);
    }
    return true;
}

}  // namespace

void ShapeDrawing::RoundedRect(Vector2 centre, Vector2 half, const ShapeStyle& style, Uint8 alpha, bool withMiddle,
                               const Affine2& m, GeometryBatch& batch, ShapeCache& shapes) {
    float scale = m.UniformScale();
    if (scale <= 0 || alpha == 0 || half.x <= 0 || half.y <= 0) return;
    ShapeStyle fitted = style;
    // A radius past half the shorter side would bend the sides: a pill or a circle at most.
    fitted.radius = std::min(style.radius, static_cast<int>(std::floor(std::min(half.x, half.y) * scale)));
    const ShapeTile* tile = shapes.Find(fitted);
    if (!tile) return;
    float extent = tile->extent / scale, corner = tile->half / scale;
    float xs[4] = {centre.x - half.x - extent, 0, 0, centre.x + half.x + extent};
    float ys[4] = {centre.y - half.y - extent, 0, 0, centre.y + half.y + extent};
    xs[1] = xs[0] + corner, xs[2] = xs[3] - corner;
    ys[1] = ys[0] + corner, ys[2] = ys[3] - corner;
    if (xs[1] > xs[2]) xs[1] = xs[2] = centre.x;  // narrower than two corners: they meet in the middle
    if (ys[1] > ys[2]) ys[1] = ys[2] = centre.y;
    float side = static_cast<float>(tile->Side());
    const float us[4] = {0, tile->half / side, (tile->half + 1) / side, 1};
    const float vs[4] = {1, (tile->half + 1) / side, tile->half / side, 0};  // y up; picture rows run down

    if (withMiddle && xs[2] > xs[1] && ys[2] > ys[1]) {
        // Filled first, one pixel into the slices around it, so no seam shows between them.
        float pad = 1 / scale;
        Vector2 p[4] = {m.Apply({xs[1] - pad, ys[1] - pad}), m.Apply({xs[2] + pad, ys[1] - pad}),
                        m.Apply({xs[2] + pad, ys[2] + pad}), m.Apply({xs[1] - pad, ys[2] + pad})};
        batch.Quad(p, {style.fill.r, style.fill.g, style.fill.b, alpha});
    }
    SDL_Color tint{255, 255, 255, alpha};
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            if (i == 1 && j == 1) continue;
            if (xs[i + 1] <= xs[i] || ys[j + 1] <= ys[j]) continue;
            Vector2 p[4] = {m.Apply({xs[i], ys[j]}), m.Apply({xs[i + 1], ys[j]}), m.Apply({xs[i + 1], ys[j + 1]}),
                            m.Apply({xs[i], ys[j + 1]})};
            Vector2 uv[4] = {{us[i], vs[j]}, {us[i + 1], vs[j]}, {us[i + 1], vs[j + 1]}, {us[i], vs[j + 1]}};
            bool side = i == 1 || j == 1;
            if (!side || !batch.Software() || !FillSide(p, uv, *tile, j == 1, alpha, batch))
                batch.TexturedQuad(p, uv, tile->texture, tint);
        }
}

void ShapeDrawing::Draw(const Image& image, const Affine2& m, bool pressed, float shade, GeometryBatch& batch,
                        ShapeCache& shapes) {
    float scale = m.UniformScale();
    Uint8 alpha = ToSdlColor(image.color).a;
    if (scale <= 0 || alpha == 0) return;
    Vector2 half{image.size.x * 0.5f, image.size.y * 0.5f};
    int radius = Pixels(image.cornerRadius, scale);
    int outline = Pixels(image.outlineWidth, scale);
    if (image.outlineWidth > 0) outline = std::max(outline, 1);
    float edge = image.edgeDepth > 0 && !pressed ? image.edgeDepth : 0;
    bool opaque = image.color.a >= 1;

    if (image.shadowColor.a > 0) {
        ShapeStyle shadow{radius, 0, std::max(Pixels(image.shadowBlur, scale), 1), ToSdlColor(image.shadowColor), {}};
        Uint8 a = static_cast<Uint8>(std::lround(ToSdlColor(image.shadowColor).a * (alpha / 255.0f)));
        Vector2 at{image.shadowOffset.x, image.shadowOffset.y - edge};
        // The middle slice lies the radius and a pixel inside the shadow: under an opaque face
        // unless the shadow is moved further than that.
        bool covered = opaque && std::fabs(at.x) * scale <= radius + 1 && std::fabs(at.y) * scale <= radius + 1;
        RoundedRect(at, half, shadow, a, !covered, m, batch, shapes);
    }
    SDL_Color line = ToSdlColor(image.outlineColor);
    if (edge > 0)
        RoundedRect({0, -edge}, half, {radius, outline, 0, ToSdlColor(Shaded(image.EdgeColor(), shade)), line}, alpha,
                    true, m, batch, shapes);
    RoundedRect({0, 0}, half, {radius, outline, 0, ToSdlColor(Shaded(image.color, shade)), line}, alpha, true, m, batch,
                shapes);
}

}  // namespace Vorlund::Engine
