#include "engine/render/SoftwareFill.h"

namespace Vorlund::Engine {

namespace {

// x / 255 rounded down for each 16-bit lane of two (x ≤ 255 × 255), as SDL divides.
inline Uint32 DivideLanesBy255(Uint32 x) { return ((x + ((x >> 8) & 0x00ff00ffu) + 0x00010001u) >> 8) & 0x00ff00ffu; }

}  // namespace

bool SoftwareFill::Takes(const SDL_Surface* pixels) {
    return pixels && pixels->format && pixels->format->format == SDL_PIXELFORMAT_ARGB8888;
}

void SoftwareFill::Blend(SDL_Surface* pixels, SDL_Rect rect, SDL_Color color) {
    SDL_Rect clipped;
    if (!Takes(pixels) || !SDL_IntersectRect(&rect, &pixels->clip_rect, &clipped)) return;
    const Uint32 a = color.a, keep = 255 - a;
    // The colour premultiplied by its alpha, red and blue in one word, alpha and green in another.
    auto premultiplied = [&](Uint32 c) { return c * a / 255; };
    const Uint32 addRb = (premultiplied(color.r) << 16) | premultiplied(color.b);
    const Uint32 addAg = (a << 16) | premultiplied(color.g);
    if (SDL_MUSTLOCK(pixels) && SDL_LockSurface(pixels) != 0) return;
    for (int y = clipped.y; y < clipped.y + clipped.h; ++y) {
        Uint32* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(pixels->pixels) + y * pixels->pitch) + clipped.x;
        for (int x = 0; x < clipped.w; ++x) {
            const Uint32 p = row[x];
            const Uint32 rb = DivideLanesBy255((p & 0x00ff00ffu) * keep) + addRb;
            const Uint32 ag = DivideLanesBy255(((p >> 8) & 0x00ff00ffu) * keep) + addAg;
            row[x] = (ag << 8) | rb;
        }
    }
    if (SDL_MUSTLOCK(pixels)) SDL_UnlockSurface(pixels);
}

}  // namespace Vorlund::Engine
