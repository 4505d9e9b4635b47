#include "engine/render/SoftwareFill.h"

#include <algorithm>
#include <cmath>
#include <vector>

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

// One colour worked out once for every span it is laid on.
class Paint {
public:
    explicit Paint(SDL_Color color)
        : keep_(255u - color.a),
          addRb_((Premultiplied(color.r, color.a) << 16) | Premultiplied(color.b, color.a)),
          addAg_((Uint32{color.a} << 16) | Premultiplied(color.g, color.a)),
          opaque_(color.a == 255) {
#ifdef __SSE2__
        keepWide_ = _mm_set1_epi16(static_cast<short>(keep_));
        addRbWide_ = _mm_set1_epi32(static_cast<int>(addRb_));
        addAgWide_ = _mm_set1_epi32(static_cast<int>(addAg_));
#endif
    }

    void Span(Uint32* row, int count) const {
        if (opaque_) {
            std::fill_n(row, count, (addAg_ << 8) | addRb_);
            return;
        }
        int x = 0;
#ifdef __SSE2__
        x = BlendRowWide(row, count, keepWide_, addRbWide_, addAgWide_);
#endif
        for (; x < count; ++x) row[x] = BlendPixel(row[x], keep_, addRb_, addAg_);
    }

private:
    // The colour premultiplied by its alpha, as SDL rounds it.
    static Uint32 Premultiplied(Uint32 c, Uint32 a) { return c * a / 255; }

    Uint32 keep_, addRb_, addAg_;  // red and blue in one word, alpha and green in another
    bool opaque_;
#ifdef __SSE2__
    __m128i keepWide_, addRbWide_, addAgWide_;
#endif
};

Uint32* Row(SDL_Surface* pixels, int y) {
    return reinterpret_cast<Uint32*>(static_cast<Uint8*>(pixels->pixels) + y * pixels->pitch);
}

// The first pixel whose centre lies at or past `edge`; far off the picture, a pixel far off too.
int FirstCentreFrom(float edge) {
    constexpr float FAR = 1 << 30;
    return static_cast<int>(std::clamp(std::ceil(edge - 0.5f), -FAR, FAR));
}

}  // namespace

bool SoftwareFill::Takes(const SDL_Surface* pixels) {
    return pixels && pixels->format && pixels->format->format == SDL_PIXELFORMAT_ARGB8888;
}

void SoftwareFill::Blend(SDL_Surface* pixels, SDL_Rect rect, SDL_Color color) {
    SDL_Rect clipped;
    if (!Takes(pixels) || !SDL_IntersectRect(&rect, &pixels->clip_rect, &clipped)) return;
    const Paint paint(color);
    if (SDL_MUSTLOCK(pixels) && SDL_LockSurface(pixels) != 0) return;
    for (int y = clipped.y; y < clipped.y + clipped.h; ++y) paint.Span(Row(pixels, y) + clipped.x, clipped.w);
    if (SDL_MUSTLOCK(pixels)) SDL_UnlockSurface(pixels);
}

void SoftwareFill::Convex(SDL_Surface* pixels, SDL_Rect clip, std::span<const Vector2> outline, SDL_Color color) {
    SDL_Rect cut;
    if (!Takes(pixels) || outline.size() < 3 || !SDL_IntersectRect(&clip, &pixels->clip_rect, &cut)) return;
    float top = INFINITY, bottom = -INFINITY;
    for (const Vector2& p : outline) {
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) return;
        top = std::min(top, p.y), bottom = std::max(bottom, p.y);
    }
    // Rows whose centres the outline spans, within the cut; each row's span found from the edges
    // crossing its centre line, so the work goes with the rows and edges, not with the area.
    const int first = std::max(FirstCentreFrom(top), cut.y), end = std::min(FirstCentreFrom(bottom), cut.y + cut.h);
    if (first >= end) return;
    thread_local std::vector<float> left, right;
    left.assign(static_cast<std::size_t>(end - first), INFINITY);
    right.assign(static_cast<std::size_t>(end - first), -INFINITY);
    for (std::size_t i = 0; i < outline.size(); ++i) {
        Vector2 a = outline[i], b = outline[(i + 1) % outline.size()];
        if (a.y == b.y) continue;
        if (a.y > b.y) std::swap(a, b);
        const float slope = (b.x - a.x) / (b.y - a.y);
        for (int y = std::max(FirstCentreFrom(a.y), first), last = std::min(FirstCentreFrom(b.y), end); y < last; ++y) {
            const float x = a.x + (static_cast<float>(y) + 0.5f - a.y) * slope;
            const auto row = static_cast<std::size_t>(y - first);
            left[row] = std::min(left[row], x), right[row] = std::max(right[row], x);
        }
    }
    const Paint paint(color);
    if (SDL_MUSTLOCK(pixels) && SDL_LockSurface(pixels) != 0) return;
    for (int y = first; y < end; ++y) {
        const auto row = static_cast<std::size_t>(y - first);
        if (!(left[row] < right[row])) continue;
        const int x0 = std::max(FirstCentreFrom(left[row]), cut.x);
        const int x1 = std::min(FirstCentreFrom(right[row]), cut.x + cut.w);
        if (x0 < x1) paint.Span(Row(pixels, y) + x0, x1 - x0);
    }
    if (SDL_MUSTLOCK(pixels)) SDL_UnlockSurface(pixels);
}

}  // namespace Vorlund::Engine
