#pragma once
#include <SDL2/SDL.h>

namespace Vorlund::Engine {

// Upright textured copies written straight into a software target's picture, to the pixels
// SDL's software renderer gives (its sampling and blend arithmetic, chosen the way it chooses
// its blitters), at a fraction of its cost: SDL's generic blitters were most of a frame.
class SoftwareBlit {
public:
    // 32-bit ARGB pixels, `pitch` in bytes.
    struct Picture {
        const Uint32* pixels = nullptr;
        int pitch = 0;
        int w = 0, h = 0;
    };
    struct Copy {
        SDL_Rect src{};  // of the picture copied
        SDL_Rect dst{};  // in the target's pixels; another size scales it (nearest pixel)
        int flip = SDL_FLIP_NONE;
        SDL_Color mod{255, 255, 255, 255};  // colour and alpha modulation
        bool overwrite = false;  // SDL_BLENDMODE_NONE: what is under it is replaced
    };

    // A texture of `surface` as SDL_CreateTextureFromSurface makes it; on a software renderer a
    // streaming ARGB one, whose pixels Draw can read (the same memory as a static texture's).
    static SDL_Texture* CreateTexture(SDL_Renderer* renderer, SDL_Surface* surface);
    // Whether Draw can write onto this picture.
    static bool Takes(const SDL_Surface* target);
    // Whether Draw can copy this texture: made by CreateTexture on a software renderer, and
    // when `scaled`, sampled by the nearest pixel (a filtered one is left to SDL).
    static bool Reads(SDL_Texture* texture, bool scaled);
    // The copy, only inside `clip` (target pixels); its pixels there are those of the whole copy.
    // False when the texture cannot be read: nothing is drawn then.
    static bool Draw(SDL_Texture* texture, const Copy& copy, SDL_Surface* target, const SDL_Rect& clip);
    static void Draw(const Picture& source, const Copy& copy, SDL_Surface* target, const SDL_Rect& clip);
};

}  // namespace Vorlund::Engine
