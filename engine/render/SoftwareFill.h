#pragma once
#include <SDL2/SDL.h>

#include <span>

#include "engine/core/Math.h"

namespace Vorlund::Engine {

// Rectangles and convex shapes painted straight into a software target's picture. Rectangles
// come out as SDL's own fill makes them, several times faster: a dimmed screen behind a panel
// would otherwise cost a frame's share of time by itself, and the hundreds of small fills of a
// panel's sides each cost a renderer call. A convex shape is filled a row at a time where SDL's
// triangles test every pixel of their bounding box: a figure's slanted limbs are mostly box.
class SoftwareFill {
public:
    // Whether Blend can draw onto this picture (32-bit ARGB, as OffscreenTarget makes it).
    static bool Takes(const SDL_Surface* pixels);
    // `rect` in the picture's pixels, cut to its clip rectangle; the colour over what is there,
    // with SDL's blend arithmetic.
    // Opaque, the colour overwrites what is there.
    static void Blend(SDL_Surface* pixels, SDL_Rect rect, SDL_Color color);
    // The pixels whose centres lie inside the outline (picture pixels, in order around it either
    // way, convex), inside `clip`, blended as Blend does.
    static void Convex(SDL_Surface* pixels, SDL_Rect clip, std::span<const Vector2> outline, SDL_Color color);
};

}  // namespace Vorlund::Engine
