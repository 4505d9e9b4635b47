/*
 * Opens templates in the headless world and reads colours back from the picture that was drawn, by
 * pixel or by world point. Opening gives null when the template does not load.
 */
#include "tests/engine/render/RenderFixture.h"

#include <cstdlib>

#include "engine/content/TemplateLibrary.h"
#include "engine/visual/Camera.h"

namespace Vorlund::Engine::RenderTesting {

SceneObject* RenderFixture::Open(const char* name) {
    Template* t = TemplateLibrary::Load(name);
    return t ? t->Instantiate(headless.world()) : nullptr;
}

SDL_Color RenderFixture::Pixel(int x, int y) const {
    SDL_Surface* s = target.Surface();
    // The pitch is in bytes, so the row is found in bytes first and only then read as 32-bit
    // pixels.
    auto* row = static_cast<const Uint8*>(s->pixels) + y * s->pitch;
    Uint32 value = reinterpret_cast<const Uint32*>(row)[x];
    SDL_Color c;
    SDL_GetRGBA(value, s->format, &c.r, &c.g, &c.b, &c.a);
    return c;
}

SDL_Color RenderFixture::PixelAtWorld(Vector2 world) const {
    Vector3 screen = Camera::Main()->WorldToScreenPoint(world);
    // Screen points count up from the bottom, rows down from the top: height 1280 and screen y 0
    // give row 1279.
    return Pixel(static_cast<int>(screen.x), Screen::Height() - 1 - static_cast<int>(screen.y));
}

::testing::AssertionResult ColourNear(SDL_Color a, SDL_Color b, int tolerance) {
    if (std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "colour (" << int(a.r) << ", " << int(a.g) << ", " << int(a.b)
                                         << ") is not near (" << int(b.r) << ", " << int(b.g) << ", " << int(b.b) << ")";
}

}  // namespace Vorlund::Engine::RenderTesting
