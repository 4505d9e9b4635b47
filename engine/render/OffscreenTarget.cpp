/*
 * Makes a 32-bit surface and a software renderer that draws into it; a failure of either is logged
 * and leaves the renderer null.
 */
#include "engine/render/OffscreenTarget.h"

#include "engine/core/Log.h"

namespace Vorlund::Engine {

OffscreenTarget::OffscreenTarget(int width, int height) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface_) {
        Log::Error("no {}x{} picture to draw on: {}", width, height, SDL_GetError());
        return;
    }
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_) Log::Error("no software renderer: {}", SDL_GetError());
}

OffscreenTarget::~OffscreenTarget() {
    // The renderer goes first, as it still refers to the surface.
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

}  // namespace Vorlund::Engine
