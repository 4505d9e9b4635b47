/*
 * Keeps two facts in the user-data pointer of an SDL texture: a serial number and, in the lowest
 * bit, whether its picture is fully opaque. Serial and NoteSurface both hand out the number on
 * first need, and a later note changes the flag alone, so the number holds whichever is called
 * first.
 */
#include "engine/render/TextureFacts.h"

namespace Vorlund::Engine {

namespace {

// The user data: the serial above the lowest bit, which is set for an opaque picture.
constexpr std::uintptr_t OPAQUE = 1;

std::uintptr_t Facts(SDL_Texture* texture) { return reinterpret_cast<std::uintptr_t>(SDL_GetTextureUserData(texture)); }

std::uintptr_t NewSerial() {
    static std::uintptr_t last = 0;
    // The shift leaves the flag bit clear, and counting starts at 1 because a stored 0 means no
    // facts yet: serials 1 and 2 are kept as 2 and 4.
    return ++last << 1;
}

bool EveryPixelOpaque(const SDL_Surface* surface) {
    const SDL_PixelFormat* format = surface->format;
    if (!format || SDL_HasColorKey(const_cast<SDL_Surface*>(surface))) return false;
    if (format->BytesPerPixel != 4 && format->BytesPerPixel != 3) return false;
    if (format->Amask == 0) return true;
    // The loop reads 32-bit pixels without locking, so other surfaces with alpha count as not
    // opaque.
    if (format->BytesPerPixel != 4 || SDL_MUSTLOCK(surface)) return false;
    for (int y = 0; y < surface->h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < surface->w; ++x)
            if ((row[x] & format->Amask) != format->Amask) return false;
    }
    return true;
}

}  // namespace

std::uintptr_t TextureFacts::Serial(SDL_Texture* texture) {
    if (!texture) return 0;
    std::uintptr_t facts = Facts(texture);
    if (facts == 0) {
        facts = NewSerial();
        SDL_SetTextureUserData(texture, reinterpret_cast<void*>(facts));
    }
    return facts >> 1;
}

void TextureFacts::NoteSurface(SDL_Texture* texture, const SDL_Surface* surface) {
    if (!texture || !surface) return;
    std::uintptr_t facts = Facts(texture);
    if (facts == 0) facts = NewSerial();
    facts = EveryPixelOpaque(surface) ? facts | OPAQUE : facts & ~OPAQUE;
    SDL_SetTextureUserData(texture, reinterpret_cast<void*>(facts));
}

bool TextureFacts::Opaque(SDL_Texture* texture) { return texture && (Facts(texture) & OPAQUE) != 0; }

}  // namespace Vorlund::Engine
