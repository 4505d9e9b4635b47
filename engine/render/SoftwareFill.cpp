#include "engine/render/SoftwareFill.h"

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace Vorlund::Engine {

namespace {

// x / 255 rounded down for each 16-bit lane of two (x ≤ 255 × 255), as SDL divides.
inline Uint32 DivideLanesBy255(Uint32 x) { return ((x + ((x >> 8) & 0x00ff00ffu) + 0x00010001u) >> 8) & 0x00ff00ffu; }

// One pixel: what is there times `keep`, plus the premultiplied colour (red and blue in `addRb`,
// alpha and green in `addAg`).
inline Uint32 BlendPixel(Uint32 p, Uint32 keep, Uint32 addRb, Uint32 addAg) {
    const Uint32 rb = DivideLanesBy255((p & 0x00ff00ffu) * keep) + addRb;
    const Uint32 ag = DivideLanesBy255(((p >> 8) & 0x00ff00ffu) * keep) + addAg;
    return (ag << 8) | rb;
}

#ifdef __SSE2__
// Four pixels at once, split as above into red and blue and into alpha and green, a channel to
// each 16-bit lane. x / 255 rounded down is x × 0x8081 >> 23 for x ≤ 255 × 255, the same as
// SDL's. No channel passes 255, so no lane carries into the next.
inline __m128i BlendFour(__m128i p, __m128i keep, __m128i addRb, __m128i addAg) {
    const __m128i low = _mm_set1_epi32(0x00ff00ff), inverse = _mm_set1_epi16(static_cast<short>(0x8081));
    auto scaled = [&](__m128i lanes) { return _mm_srli_epi16(_mm_mulhi_epu16(_mm_mullo_epi16(lanes, keep), inverse), 7); };
    const __m128i rb = _mm_add_epi16(scaled(_mm_and_si128(p, low)), addRb);
    const __m128i ag = _mm_add_epi16(scaled(_mm_srli_epi16(p, 8)), addAg);
    return _mm_or_si128(rb, _mm_slli_epi16(ag, 8));
}

// The row's pixels in fours; returns how many it took.
inline int BlendRowWide(Uint32* row, int count, __m128i keep, __m128i addRb, __m128i addAg) {
    int x = 0;
    // Two loads before the stores keep both in flight.
    for (; x + 8 <= count; x += 8) {
        __m128i* at = reinterpret_cast<__m128i*>(row + x);
        const __m128i first = _mm_loadu_si128(at), second = _mm_loadu_si128(at + 1);
        _mm_storeu_si128(at, BlendFour(first, keep, addRb, addAg));
        _mm_storeu_si128(at + 1, BlendFour(second, keep, addRb, addAg));
    }
    for (; x + 4 <= count; x += 4) {
        __m128i* at = reinterpret_cast<__m128i*>(row + x);
        _mm_storeu_si128(at, BlendFour(_mm_loadu_si128(at), keep, addRb, addAg));
    }
    return x;
}
#endif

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
#ifdef __SSE2__
    const __m128i keepWide = _mm_set1_epi16(static_cast<short>(keep));
    const __m128i addRbWide = _mm_set1_epi32(static_cast<int>(addRb)), addAgWide = _mm_set1_epi32(static_cast<int>(addAg));
#endif
    if (SDL_MUSTLOCK(pixels) && SDL_LockSurface(pixels) != 0) return;
    for (int y = clipped.y; y < clipped.y + clipped.h; ++y) {
        Uint32* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(pixels->pixels) + y * pixels->pitch) + clipped.x;
        int x = 0;
#ifdef __SSE2__
        x = BlendRowWide(row, clipped.w, keepWide, addRbWide, addAgWide);
#endif
        for (; x < clipped.w; ++x) row[x] = BlendPixel(row[x], keep, addRb, addAg);
    }
    if (SDL_MUSTLOCK(pixels)) SDL_UnlockSurface(pixels);
}

}  // namespace Vorlund::Engine
