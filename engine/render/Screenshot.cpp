/*
 * Copies an area of the renderer's output into a temporary surface and writes that as a PNG, only
 * if the read succeeded.
 */
#include "engine/render/Screenshot.h"

#include <SDL2/SDL_image.h>

#include "engine/core/Log.h"

namespace Vorlund::Engine {

bool Screenshot::SavePng(SDL_Renderer* renderer, SDL_Rect area, const std::filesystem::path& file) {
    SDL_Surface* pixels = SDL_CreateRGBSurfaceWithFormat(0, area.w, area.h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!pixels) {
        Log::Error("screenshot {}: {}", file.string(), SDL_GetError());
        return false;
    }
    // The viewport is not put back, so a caller that goes on drawing must set its own again.
    SDL_RenderSetViewport(renderer, nullptr);  // the area is in output pixels, not viewport ones
    bool ok = SDL_RenderReadPixels(renderer, &area, SDL_PIXELFORMAT_ARGB8888, pixels->pixels, pixels->pitch) == 0;
    if (!ok)
        Log::Error("screenshot {}: the frame could not be read: {}", file.string(), SDL_GetError());
    else if (!(ok = IMG_SavePNG(pixels, file.string().c_str()) == 0))
        Log::Error("screenshot {} could not be written: {}", file.string(), IMG_GetError());
    // Reached on success and on both failures, so the surface is freed each time.
    SDL_FreeSurface(pixels);
    return ok;
}

}  // namespace Vorlund::Engine
