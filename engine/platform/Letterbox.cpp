/*
 * Works out the game's area within a window and converts window and touch positions into it. Fit
 * fixes the scale and the viewport; the conversions only read them, so a resize needs a new Fit.
 */
#include "engine/platform/Letterbox.h"

#include <algorithm>

#include "engine/visual/Screen.h"

namespace Vorlund::Engine {

Letterbox Letterbox::Fit(int windowW, int windowH, int drawableW, int drawableH) {
    Letterbox box;
    // Sizes of zero are raised to 1, which keeps the divisions below valid.
    windowW = std::max(windowW, 1);
    windowH = std::max(windowH, 1);
    drawableW = std::max(drawableW, 1);
    drawableH = std::max(drawableH, 1);
    box.windowSize_ = {static_cast<float>(windowW), static_cast<float>(windowH)};
    box.pixelsPerUnit_ = {static_cast<float>(drawableW) / windowW, static_cast<float>(drawableH) / windowH};
    // Widest allowed: the reference aspect; integer arithmetic so an exact fit has no bar.
    long widest = static_cast<long>(drawableH) * Screen::REFERENCE_WIDTH / Screen::REFERENCE_HEIGHT;
    int width = drawableW > widest ? static_cast<int>(std::max(widest, 1L)) : drawableW;
    // The bars share the spare width: a drawable 1000 wide with a screen of 600 starts at x = 200.
    box.viewport_ = {(drawableW - width) / 2, 0, width, drawableH};
    return box;
}

Vector2 Letterbox::WindowToScreen(Vector2 window) const {
    float x = window.x * pixelsPerUnit_.x - static_cast<float>(viewport_.x);
    float y = window.y * pixelsPerUnit_.y - static_cast<float>(viewport_.y);
    // Flips y: 100 pixels below the top of an 800 pixel viewport becomes 700.
    return {x, static_cast<float>(viewport_.h) - y};
}

Vector2 Letterbox::NormalizedToScreen(Vector2 fraction) const {
    return WindowToScreen({fraction.x * windowSize_.x, fraction.y * windowSize_.y});
}

bool Letterbox::Contains(Vector2 screen) const {
    return screen.x >= 0 && screen.y >= 0 && screen.x < static_cast<float>(viewport_.w) &&
           screen.y < static_cast<float>(viewport_.h);
}

}  // namespace Vorlund::Engine
