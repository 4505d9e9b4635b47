#pragma once
#include <SDL2/SDL.h>

namespace Vorlund::Engine {

// A picture in memory with SDL's software renderer on it: drawing without a display,
// the same pixels on every machine.
class OffscreenTarget {
public:
    OffscreenTarget(int width, int height);
    ~OffscreenTarget();
    OffscreenTarget(const OffscreenTarget&) = delete;
    OffscreenTarget& operator=(const OffscreenTarget&) = delete;

    // False, with the reason logged, when the surface or its renderer could not be made.
    bool IsValid() const { return renderer_ != nullptr; }
    SDL_Renderer* Renderer() const { return renderer_; }
    SDL_Surface* Surface() const { return surface_; }
    SDL_Rect Area() const { return {0, 0, surface_ ? surface_->w : 0, surface_ ? surface_->h : 0}; }

private:
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
};

}  // namespace Vorlund::Engine
