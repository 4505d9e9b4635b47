/*
 * Renders small pictures of rounded rectangles pixel by pixel from a signed distance and keeps
 * them as textures. Find clamps the style, turns it into a key and renders on the first request;
 * later requests only mark the tile as used. The cache owns the textures: EndFrame destroys those
 * long unused, and changing the renderer destroys them all, so a tile pointer must not be held
 * past either.
 */
#include "engine/render/ShapeCache.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/render/SoftwareBlit.h"

namespace Vorlund::Engine {

namespace {

Uint32 Rgb(SDL_Color c) { return (Uint32{c.r} << 16) | (Uint32{c.g} << 8) | c.b; }

float SmoothStep(float edge0, float edge1, float x) {
    float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

// Signed distance from p to a rounded rectangle centred at the origin: negative inside.
float RoundedRectDistance(float px, float py, float halfW, float halfH, float radius) {
    // Folds the point into one quadrant and measures from the centre of the corner's circle. With
    // half sizes 9.5 and radius 8, the point (9.5, 0) gives qx = 8 and qy = -1.5, so the distance
    // is 8 + 0 - 8 = 0: on the edge.
    float qx = std::fabs(px) - (halfW - radius), qy = std::fabs(py) - (halfH - radius);
    float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
    return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - radius;
}

Uint8 Mix(Uint8 a, Uint8 b, float t) { return static_cast<Uint8>(std::lround(a + (b - a) * t)); }

}  // namespace

ShapeCache::~ShapeCache() { Clear(); }

void ShapeCache::Use(SDL_Renderer* renderer) {
    if (renderer == renderer_) return;
    Clear();
    renderer_ = renderer;
}

void ShapeCache::Clear() {
    for (auto& [key, entry] : tiles_)
        if (entry.tile.texture) SDL_DestroyTexture(entry.tile.texture);
    tiles_.clear();
}

const ShapeTile* ShapeCache::Find(const ShapeStyle& requested) {
    if (!renderer_) return nullptr;
    ShapeStyle style = requested;
    style.radius = std::clamp(style.radius, 0, MAX_RADIUS);
    style.outline = std::clamp(style.outline, 0, MAX_RADIUS);
    style.blur = std::clamp(style.blur, 0, MAX_RADIUS);
    if (style.IsShadow()) style.outline = 0;
    // Built from the clamped values, so styles that would render alike share a tile. The line
    // colour counts only with an outline, and alpha is left out because opacity is applied when
    // drawing.
    Key key{style.radius, style.outline, style.blur, Rgb(style.fill), style.outline > 0 ? Rgb(style.line) : 0};
    auto it = tiles_.find(key);
    // A failed render is stored too, with a null texture, so it is not tried again every frame
    // while the style stays in use.
    if (it == tiles_.end()) it = tiles_.emplace(key, Entry{Render(style)}).first;
    it->second.lastUsed = frame_;
    return it->second.tile.texture ? &it->second.tile : nullptr;
}

ShapeTile ShapeCache::Render(const ShapeStyle& style) const {
    ShapeTile tile;
    // A shadow fades over `blur` pixels centred on the edge; a body needs one pixel of smoothing.
    float soft = style.IsShadow() ? style.blur * 0.5f : 0.5f;
    tile.extent = static_cast<int>(std::ceil(soft));
    // The middle row and column must lie on the straight sides, past the corners and the outline.
    tile.half = static_cast<int>(std::ceil(std::max<float>(style.radius, style.outline + 1.0f) + tile.extent)) + 1;
    // For a body with radius 8 and outline 2, extent is 1 and half is max(8, 3) + 1 + 1 = 10, so
    // the side is 21 and halfRect below is 9.5.
    int side = tile.Side();
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, side, side, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) {
        Log::Warning("shape picture could not be made: {}", SDL_GetError());
        return {};
    }
    float halfRect = side * 0.5f - tile.extent;
    float radius = std::min<float>(style.radius, halfRect);
    auto* pixels = static_cast<Uint32*>(surface->pixels);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            float d = RoundedRectDistance(x + 0.5f - side * 0.5f, y + 0.5f - side * 0.5f, halfRect, halfRect, radius);
            float alpha;
            SDL_Color c = style.fill;
            if (style.IsShadow()) {
                // Half strength exactly on the edge, full at `soft` pixels inside and none at
                // `soft` pixels outside.
                alpha = 1 - SmoothStep(-soft, soft, d);
            } else {
                alpha = std::clamp(0.5f - d, 0.0f, 1.0f);
                if (style.outline > 0) {
                    // The same one-pixel ramp, moved inwards by the outline's width: with outline
                    // 2, d = -1 is pure line colour, d = -2 an even mix and d = -3 pure fill.
                    float inside = std::clamp(0.5f - (d + style.outline), 0.0f, 1.0f);
                    c = {Mix(style.line.r, style.fill.r, inside), Mix(style.line.g, style.fill.g, inside),
                         Mix(style.line.b, style.fill.b, inside), 255};
                }
            }
            Uint32 a = static_cast<Uint32>(std::lround(alpha * 255.0f));
            // The pitch is in bytes, hence the division by 4. The colour is not multiplied by
            // alpha, as SDL's blend mode does that itself.
            pixels[y * surface->pitch / 4 + x] = (a << 24) | Rgb(c);
        }
    auto colour = [&](int x, int y) {
        Uint32 p = pixels[y * surface->pitch / 4 + x];
        return SDL_Color{static_cast<Uint8>(p >> 16), static_cast<Uint8>(p >> 8), static_cast<Uint8>(p),
                         static_cast<Uint8>(p >> 24)};
    };
    // Read back from the finished pixels, so this must come before the surface is freed.
    for (int i = 0; i < side; ++i) {
        tile.middleRow.push_back(colour(i, tile.half));
        tile.middleColumn.push_back(colour(tile.half, i));
    }
    tile.texture = SoftwareBlit::CreateTexture(renderer_, surface);
    SDL_FreeSurface(surface);
    if (!tile.texture) {
        Log::Warning("shape texture could not be made: {}", SDL_GetError());
        return {};
    }
    SDL_SetTextureBlendMode(tile.texture, SDL_BLENDMODE_BLEND);
    return tile;
}

void ShapeCache::EndFrame() {
    ++frame_;
    if (frame_ % 60 != 0) return;
    std::erase_if(tiles_, [&](auto& item) {
        // Runs every 60th frame only: a tile last used in frame 10 is kept at 180, since 10 + 180
        // >= 180, and goes at 240.
        if (item.second.lastUsed + KEEP_FRAMES >= frame_) return false;
        if (item.second.tile.texture) SDL_DestroyTexture(item.second.tile.texture);
        return true;
    });
}

}  // namespace Vorlund::Engine
