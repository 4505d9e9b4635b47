#pragma once
#include <SDL2/SDL.h>

#include <cstdint>

namespace Vorlund::Engine {

// What drawing on a software renderer needs to know of a texture, kept with the texture (its
// user data), so that it goes with it and a new texture at a freed one's address knows nothing.
class TextureFacts {
public:
    // A number that names the texture for as long as it lives (0 for none).
    static std::uintptr_t Serial(SDL_Texture* texture);
    // Notes whether the picture the texture was made from has a pixel that is not opaque.
    static void NoteSurface(SDL_Texture* texture, const SDL_Surface* surface);
    // Every pixel opaque: copied untinted, it needs no blending.
    static bool Opaque(SDL_Texture* texture);
};

}  // namespace Vorlund::Engine
