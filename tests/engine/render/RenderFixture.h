#pragma once
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "engine/core/Math.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/render/Renderer.h"
#include "engine/visual/Screen.h"
#include "tests/support/HeadlessWorld.h"

namespace Vorlund::Engine::RenderTesting {

// A headless world drawn into a picture in memory by the software renderer.
class RenderFixture {
public:
    explicit RenderFixture(int width = Screen::Width(), int height = Screen::Height())
        : RenderFixture(width, height, {0, 0, width, height}) {}
    RenderFixture(int width, int height, SDL_Rect viewport)
        : target(width, height), renderer(headless.world().System<Renderer>()) {
        renderer.SetTarget(target.Renderer(), viewport, target.Surface());
    }
    // The renderer's textures belong to the target: let go of them before it goes.
    ~RenderFixture() { renderer.Detach(); }

    Testing::HeadlessWorld headless{Testing::HeadlessWorld::Fixtures("render")};
    OffscreenTarget target;
    Renderer& renderer;

    // The instantiated template, active in the world.
    SceneObject* Open(const char* name);
    void Draw() { renderer.Draw(); }

    // Picture pixels: x right, y down from the top-left corner.
    SDL_Color Pixel(int x, int y) const;
    // The pixel a world point is drawn at through the main camera.
    SDL_Color PixelAtWorld(Vector2 world) const;
    // How many pixels in the rectangle [x0, x1) × [y0, y1) satisfy the test.
    template <typename Test>
    int Count(int x0, int y0, int x1, int y1, Test&& test) const {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                if (test(Pixel(x, y))) ++n;
        return n;
    }
};

inline bool SameColour(SDL_Color a, SDL_Color b) { return a.r == b.r && a.g == b.g && a.b == b.b; }
// Each of red, green and blue within `tolerance` of the expected colour.
::testing::AssertionResult ColourNear(SDL_Color actual, SDL_Color expected, int tolerance = 2);

}  // namespace Vorlund::Engine::RenderTesting
