/*
 * Copies rectangles of ARGB pixels onto an ARGB surface on the CPU, with clipping, mirroring,
 * nearest-pixel scaling, modulation and blending. The texture Draw locks a streaming texture and
 * passes its pixels to the Picture Draw, which cuts the rectangles, lets WayOf pick one row
 * function and runs it on each visible row. Row functions work in groups of four pixels where SSE2
 * is there and finish with the one-pixel functions, so both must give the same bits. CreateTexture
 * makes textures in the format and access that Reads asks for.
 */
#include "engine/render/SoftwareBlit.h"

#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace Vorlund::Engine {

namespace {

constexpr Uint32 FORMAT = SDL_PIXELFORMAT_ARGB8888;

// Per channel, in the order of a pixel's bytes in memory: blue, green, red, alpha.
struct Modulation {
    // Lane c belongs to the byte at shift 8 * c, so the order here must match Channel and Lanes.
    Uint32 lane[4];
};

// x / 255 rounded down, exact for x ≤ 255 × 255, as SDL divides.
inline Uint32 Div255(Uint32 x) { return (x + 1 + (x >> 8)) >> 8; }
inline Uint32 Channel(Uint32 p, int lane) { return (p >> (8 * lane)) & 0xff; }

// One pixel of each way of copying; the plain code, and the tail of a row the wide code leaves.
inline Uint32 ModulateOne(Uint32 s, const Modulation& m) {
    Uint32 out = 0;
    // A channel of 200 under a modulation of 128 gives 25600, and (25600 + 1 + 100) >> 8 is 100.
    for (int c = 0; c < 4; ++c) out |= Div255(Channel(s, c) * m.lane[c]) << (8 * c);
    return out;
}

// SDL's blend of a picture's own alpha, unmodulated and unscaled: shifts instead of division, the
// transparent and the opaque left alone.
inline Uint32 BlendShiftOne(Uint32 s, Uint32 d) {
    const Uint32 a = s >> 24;
    if (a == 0) return d;
    if (a == 255) return s;
    Uint32 out = 0;
    for (int c = 0; c < 4; ++c) {
        // Alpha is weighed as if the source channel were 255. With a = 128 over an opaque pixel it
        // becomes 127 + 126 = 253, where BlendDivideOne gives 128 + 127 = 255, so the two blends
        // cannot stand in for each other.
        const Uint32 from = c == 3 ? 255 : Channel(s, c);
        out |= (((from * a) >> 8) + ((Channel(d, c) * (255 - a)) >> 8)) << (8 * c);
    }
    return out;
}

// SDL's general blend: modulated, premultiplied, the rest of what is under it kept.
inline Uint32 BlendDivideOne(Uint32 s, Uint32 d, const Modulation& m) {
    s = ModulateOne(s, m);
    // Taken after modulation, so a faded copy also covers less of what is under it.
    const Uint32 a = s >> 24, keep = 255 - a;
    Uint32 out = 0;
    for (int c = 0; c < 4; ++c) {
        const Uint32 from = c == 3 ? a : Div255(Channel(s, c) * a);
        // The first term is at most a and the second at most 255 - a, so the sum fits its byte and
        // cannot carry into the next channel.
        out |= (from + Div255(Channel(d, c) * keep)) << (8 * c);
    }
    return out;
}

#if defined(__SSE2__)
// Two pixels widened to eight 16-bit lanes at a time.
inline __m128i Div255(__m128i x) {
    // The largest product, 65025, becomes 65025 + 1 + 254 = 65280 before the last shift, which
    // still fits an unsigned 16-bit lane.
    return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(x, _mm_set1_epi16(1)), _mm_srli_epi16(x, 8)), 8);
}
inline __m128i AlphaLanes(__m128i p) {
    // Copies lane 3 of each of the two pixels over all four of its lanes, so one multiplication
    // weighs every channel by its pixel's alpha.
    return _mm_shufflehi_epi16(_mm_shufflelo_epi16(p, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
}
// Or-ed onto the alpha lanes, this turns the alpha lane's factor into 255 and leaves the colour
// lanes' factor at a. The product there is then a * 255, as in the one-pixel code.
inline __m128i AlphaLane255() { return _mm_set_epi16(255, 0, 0, 0, 255, 0, 0, 0); }
inline __m128i Lanes(const Modulation& m) {
    const auto l = [&](int c) { return static_cast<short>(m.lane[c]); };
    // _mm_set_epi16 takes the highest lane first, hence alpha before blue.
    return _mm_set_epi16(l(3), l(2), l(1), l(0), l(3), l(2), l(1), l(0));
}
inline __m128i Load(const Uint32* p) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)); }
inline void Store(Uint32* p, __m128i v) { _mm_storeu_si128(reinterpret_cast<__m128i*>(p), v); }
inline __m128i Select(__m128i mask, __m128i yes, __m128i no) {
    // Each mask lane must be all ones or all zeros, as the comparisons give it; other masks would
    // mix bits of both pixels.
    return _mm_or_si128(_mm_and_si128(mask, yes), _mm_andnot_si128(mask, no));
}

inline __m128i ModulateHalf(__m128i s, __m128i mod) { return Div255(_mm_mullo_epi16(s, mod)); }

inline __m128i BlendShiftHalf(__m128i s, __m128i d) {
    const __m128i a = AlphaLanes(s);
    const __m128i from = _mm_srli_epi16(_mm_mullo_epi16(s, _mm_or_si128(a, AlphaLane255())), 8);
    // For a from 0 to 255, a xor 255 equals 255 - a.
    const __m128i under = _mm_srli_epi16(_mm_mullo_epi16(d, _mm_xor_si128(a, _mm_set1_epi16(255))), 8);
    return _mm_add_epi16(from, under);
}

template <bool MODULATED>
inline __m128i BlendDivideHalf(__m128i s, __m128i d, __m128i mod) {
    if (MODULATED) s = ModulateHalf(s, mod);
    const __m128i a = AlphaLanes(s);
    const __m128i from = Div255(_mm_mullo_epi16(s, _mm_or_si128(a, AlphaLane255())));
    return _mm_add_epi16(from, Div255(_mm_mullo_epi16(d, _mm_sub_epi16(_mm_set1_epi16(255), a))));
}
#endif

// The ways of copying a row of n pixels.
void CopyRow(const Uint32* s, Uint32* d, int n, const Modulation&) { SDL_memcpy(d, s, static_cast<size_t>(n) * 4); }

void ModulateRow(const Uint32* s, Uint32* d, int n, const Modulation& m) {
    int x = 0;
#if defined(__SSE2__)
    const __m128i mod = Lanes(m), zero = _mm_setzero_si128();
    // A row of 10 takes two groups here and leaves 2 pixels to the loop below. Rows may start at
    // any pixel, which is why Load and Store are the unaligned kind.
    for (; x + 4 <= n; x += 4) {
        const __m128i p = Load(s + x);
        Store(d + x, _mm_packus_epi16(ModulateHalf(_mm_unpacklo_epi8(p, zero), mod),
                                      ModulateHalf(_mm_unpackhi_epi8(p, zero), mod)));
    }
#endif
    for (; x < n; ++x) d[x] = ModulateOne(s[x], m);
}

#if defined(__SSE2__)
// Drawings are mostly runs of see-through and of solid pixels: four at a time of either are
// left alone or copied, which both ways of blending give exactly.
enum class Run { MIXED, CLEAR, SOLID };
// `solidCopies` must be false for a modulated copy, since an opaque pixel still has to be tinted
// or faded there. Clear pixels need no such condition: an alpha of 0 stays 0 under any modulation.
inline Run RunOf(__m128i p, bool solidCopies) {
    const __m128i alpha = _mm_and_si128(p, _mm_set1_epi32(static_cast<int>(0xff000000u)));
    // The mask has one bit for each of the 16 bytes, so 0xffff means that all four pixels matched.
    if (_mm_movemask_epi8(_mm_cmpeq_epi32(alpha, _mm_setzero_si128())) == 0xffff) return Run::CLEAR;
    if (solidCopies && _mm_movemask_epi8(_mm_cmpeq_epi32(alpha, _mm_set1_epi32(static_cast<int>(0xff000000u)))) == 0xffff)
        return Run::SOLID;
    return Run::MIXED;
}
#endif

void BlendShiftRow(const Uint32* s, Uint32* d, int n, const Modulation&) {
    int x = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128(), alpha = _mm_set1_epi32(static_cast<int>(0xff000000u));
    for (; x + 4 <= n; x += 4) {
        const __m128i p = Load(s + x);
        const Run run = RunOf(p, true);
        if (run == Run::CLEAR) continue;
        if (run == Run::SOLID) {
            Store(d + x, p);
            continue;
        }
        const __m128i q = Load(d + x);
        __m128i out = _mm_packus_epi16(BlendShiftHalf(_mm_unpacklo_epi8(p, zero), _mm_unpacklo_epi8(q, zero)),
                                       BlendShiftHalf(_mm_unpackhi_epi8(p, zero), _mm_unpackhi_epi8(q, zero)));
        const __m128i a = _mm_and_si128(p, alpha);
        // A mixed group can still hold opaque or clear pixels, and the shifts would darken them:
        // 255 * 255 >> 8 is 254. They are put back from source and target, as BlendShiftOne
        // returns them untouched.
        out = Select(_mm_cmpeq_epi32(a, alpha), p, out);
        Store(d + x, Select(_mm_cmpeq_epi32(a, zero), q, out));
    }
#endif
    for (; x < n; ++x) d[x] = BlendShiftOne(s[x], d[x]);
}

template <bool MODULATED>
void BlendDivideRow(const Uint32* s, Uint32* d, int n, const Modulation& m) {
    int x = 0;
#if defined(__SSE2__)
    const __m128i mod = Lanes(m), zero = _mm_setzero_si128();
    for (; x + 4 <= n; x += 4) {
        const __m128i p = Load(s + x);
        const Run run = RunOf(p, !MODULATED);
        if (run == Run::CLEAR) continue;
        if (run == Run::SOLID) {
            Store(d + x, p);
            continue;
        }
        const __m128i q = Load(d + x);
        Store(d + x, _mm_packus_epi16(
                         BlendDivideHalf<MODULATED>(_mm_unpacklo_epi8(p, zero), _mm_unpacklo_epi8(q, zero), mod),
                         BlendDivideHalf<MODULATED>(_mm_unpackhi_epi8(p, zero), _mm_unpackhi_epi8(q, zero), mod)));
    }
#endif
    for (; x < n; ++x) d[x] = BlendDivideOne(s[x], d[x], m);
}

using RowCopy = void (*)(const Uint32*, Uint32*, int, const Modulation&);

// Which of SDL's blitters a copy goes through decides its arithmetic: a mirrored copy is
// stretched plainly first, then blended as an unscaled one.
RowCopy WayOf(const SoftwareBlit::Copy& copy, bool scaled) {
    const SDL_Color& m = copy.mod;
    const bool modulated = m.r != 255 || m.g != 255 || m.b != 255 || m.a != 255;
    // Tested first because overwriting ignores alpha: even clear source pixels replace the target.
    if (copy.overwrite) return modulated ? ModulateRow : CopyRow;
    if (modulated) return BlendDivideRow<true>;
    if (scaled && copy.flip == SDL_FLIP_NONE) return BlendDivideRow<false>;
    return BlendShiftRow;
}

// The source pixel for target pixel i of n, from `size` pixels: SDL's 16.16 stepping from the
// middle of the first.
inline int Sample(int i, int n, int size) {
    // Scaling 4 pixels to 8 gives a step of 32768 and a start of 16384, so targets 0 and 1 read
    // pixel 0, target 2 reads pixel 1 and target 7 reads pixel 3. For i in 0 to n - 1 the result
    // stays below `size`; n must not be 0. 64 bits keep the shifted size and the product from
    // overflowing.
    const Sint64 step = (static_cast<Sint64>(size) << 16) / n;
    return static_cast<int>((step / 2 + i * step) >> 16);
}

// A renderer that cannot be queried counts as not software.
bool SoftwareRenderer(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

}  // namespace

SDL_Texture* SoftwareBlit::CreateTexture(SDL_Renderer* renderer, SDL_Surface* surface) {
    // Null arguments and other renderers go straight to SDL, which also reports the error.
    if (!renderer || !surface || !SoftwareRenderer(renderer)) return SDL_CreateTextureFromSurface(renderer, surface);
    // Other formats and colour keys become ARGB once here, not in every copy.
    SDL_Surface* argb = surface;
    if (surface->format->format != FORMAT || SDL_HasColorKey(surface)) argb = SDL_ConvertSurfaceFormat(surface, FORMAT, 0);
    if (!argb) return nullptr;
    SDL_Texture* texture = SDL_CreateTexture(renderer, FORMAT, SDL_TEXTUREACCESS_STREAMING, argb->w, argb->h);
    // `readable` also records that the lock, if one was needed, is held, so the unlock below
    // happens only after a successful lock.
    const bool readable = !SDL_MUSTLOCK(argb) || SDL_LockSurface(argb) == 0;
    if (texture && (!readable || SDL_UpdateTexture(texture, nullptr, argb->pixels, argb->pitch) != 0)) {
        SDL_DestroyTexture(texture);
        texture = nullptr;
    }
    if (readable && SDL_MUSTLOCK(argb)) SDL_UnlockSurface(argb);
    if (texture) {
        Uint8 r = 255, g = 255, b = 255, a = 255;
        SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
        SDL_GetSurfaceColorMod(surface, &r, &g, &b);
        SDL_GetSurfaceAlphaMod(surface, &a);
        // A colour-keyed surface keeps BLEND whatever its own mode: conversion turned the key into
        // alpha 0, which shows only when blended.
        if (!SDL_HasColorKey(surface)) SDL_GetSurfaceBlendMode(surface, &blend);
        SDL_SetTextureColorMod(texture, r, g, b);
        SDL_SetTextureAlphaMod(texture, a);
        SDL_SetTextureBlendMode(texture, blend);
    }
    // Only the converted copy is freed; `surface` stays the caller's. Its modulation and mode had
    // to be read from the original above.
    if (argb != surface) SDL_FreeSurface(argb);
    return texture;
}

bool SoftwareBlit::Takes(const SDL_Surface* target) {
    return target && target->format && target->format->format == FORMAT;
}

bool SoftwareBlit::Reads(SDL_Texture* texture, bool scaled) {
    Uint32 format = 0;
    int access = 0;
    SDL_ScaleMode mode = SDL_ScaleModeNearest;
    // Streaming access is required because SDL_LockTexture refuses other textures. The scale mode
    // matters, and is asked for, only when sizes differ.
    return texture && SDL_QueryTexture(texture, &format, &access, nullptr, nullptr) == 0 && format == FORMAT &&
           access == SDL_TEXTUREACCESS_STREAMING &&
           (!scaled || (SDL_GetTextureScaleMode(texture, &mode) == 0 && mode == SDL_ScaleModeNearest));
}

bool SoftwareBlit::Draw(SDL_Texture* texture, const Copy& copy, SDL_Surface* target, const SDL_Rect& clip) {
    int w = 0, h = 0;
    if (!Takes(target) || SDL_QueryTexture(texture, nullptr, nullptr, &w, &h) != 0) return false;
    SDL_Rect bounds{0, 0, w, h}, src;
    // Judged on the source after cutting to the picture, as the Picture Draw does, so both agree
    // on whether sampling takes place.
    const bool scaled = SDL_IntersectRect(&copy.src, &bounds, &src) && (src.w != copy.dst.w || src.h != copy.dst.h);
    if (!Reads(texture, scaled)) return false;
    // A software renderer lends a streaming texture's own pixels, without copying them.
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(texture, nullptr, &pixels, &pitch) != 0) return false;
    Draw(Picture{static_cast<const Uint32*>(pixels), pitch, w, h}, copy, target, clip);
    SDL_UnlockTexture(texture);
    // True means the texture was readable, even if the clip left nothing to draw.
    return true;
}

void SoftwareBlit::Draw(const Picture& source, const Copy& copy, SDL_Surface* target, const SDL_Rect& clip) {
    const SDL_Rect bounds{0, 0, source.w, source.h}, whole{0, 0, target ? target->w : 0, target ? target->h : 0};
    const SDL_Rect& dst = copy.dst;
    SDL_Rect src, area, visible;
    if (!Takes(target) || !source.pixels || !SDL_IntersectRect(&copy.src, &bounds, &src) ||
        !SDL_IntersectRect(&clip, &whole, &area) || !SDL_IntersectRect(&dst, &area, &visible))
        return;
    // A source cut by the picture's edge is still stretched over the whole of dst: 10 columns with
    // 2 outside become 8 spread over 10.
    const bool scaled = src.w != dst.w || src.h != dst.h;
    const bool flipX = copy.flip & SDL_FLIP_HORIZONTAL, flipY = copy.flip & SDL_FLIP_VERTICAL;
    const RowCopy row = WayOf(copy, scaled);
    const SDL_Color& m = copy.mod;
    const Modulation mod{{m.b, m.g, m.r, m.a}};
    // Rows are read in place unless scaled or mirrored: then gathered first, once per source row.
    const bool inPlace = !scaled && !flipX;
    // Kept between calls so that their memory is reused; each thread has its own.
    thread_local std::vector<int> columns;
    thread_local std::vector<Uint32> gathered;
    if (!inPlace) {
        columns.resize(static_cast<size_t>(visible.w));
        gathered.resize(static_cast<size_t>(visible.w));
        for (int i = 0; i < visible.w; ++i) {
            // Counted from dst's left edge, not the visible one, so clipping never shifts the
            // sampling. With dst.x 10, dst.w 20 and a clip starting at 14, the first x is 4, or 15
            // when mirrored.
            int x = visible.x - dst.x + i;
            if (flipX) x = dst.w - 1 - x;
            columns[i] = src.x + (scaled ? Sample(x, dst.w, src.w) : x);
        }
    }
    // Locked after the last early return, so the single unlock at the end is enough.
    if (SDL_MUSTLOCK(target) && SDL_LockSurface(target) != 0) return;
    // No source row is -1, so the first row is always gathered.
    int gatheredLine = -1;
    for (int y = visible.y; y < visible.y + visible.h; ++y) {
        int line = y - dst.y;
        if (flipY) line = dst.h - 1 - line;
        line = src.y + (scaled ? Sample(line, dst.h, src.h) : line);
        const Uint32* from =
            reinterpret_cast<const Uint32*>(reinterpret_cast<const Uint8*>(source.pixels) + line * source.pitch);
        if (inPlace) {
            from += src.x + visible.x - dst.x;
        } else {
            if (line != gatheredLine) {
                for (int i = 0; i < visible.w; ++i) gathered[i] = from[columns[i]];
                gatheredLine = line;
            }
            from = gathered.data();
        }
        Uint32* to = reinterpret_cast<Uint32*>(static_cast<Uint8*>(target->pixels) + y * target->pitch) + visible.x;
        row(from, to, visible.w, mod);
    }
    if (SDL_MUSTLOCK(target)) SDL_UnlockSurface(target);
}

}  // namespace Vorlund::Engine
