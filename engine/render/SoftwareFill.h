#pragma once
#include <SDL2/SDL.h>

namespace Vorlund::Engine {

// Translucent rectangles blended straight into a software target's picture, several times
// faster than SDL's own fill and to the same pixels: a dimmed screen behind a panel would
// otherwise cost a frame's share of time by itself.
class SoftwareFill {
public:
    // Whether Blend can draw onto this picture (32-bit ARGB, as OffscreenTarget makes it).
    static bool Takes(const SDL_Surface* pixels);
    // `rect` in the picture's pixels, cut to its clip rectangle; the colour over what is there,
    // with SDL's blend arithmetic.
    static void Blend(SDL_Surface* pixels, SDL_Rect rect, SDL_Color color);
};

}  // namespace Vorlund::Engine
