#pragma once
#include <SDL2/SDL_rect.h>

#include "engine/core/Math.h"

namespace Vorlund::Engine {

// Where the game's screen lies in a window. A window wider than the portrait reference
// gets bars left and right so the picture keeps its aspect; a taller one is used whole,
// so a tall phone reports its real height and the scale rules can see it.
class Letterbox {
public:
    // windowW/H: the window in its own units (mouse coordinates); drawableW/H: its pixels
    // (larger on high-density displays).
    static Letterbox Fit(int windowW, int windowH, int drawableW, int drawableH);

    // The screen within the drawable pixels.
    SDL_Rect Viewport() const { return viewport_; }
    // A point in window units as a screen point: pixels from the screen's bottom-left, y up.
    Vector2 WindowToScreen(Vector2 window) const;
    // A touch position given as fractions of the window.
    Vector2 NormalizedToScreen(Vector2 fraction) const;
    bool Contains(Vector2 screen) const;

private:
    Vector2 pixelsPerUnit_{1, 1};
    Vector2 windowSize_{};
    SDL_Rect viewport_{};
};

}  // namespace Vorlund::Engine
