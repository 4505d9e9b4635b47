/*
 * Checks the viewport that Letterbox::Fit picks for a drawable size, and the way from window
 * points to screen pixels with their origin at the bottom left.
 */
#include <gtest/gtest.h>

#include "engine/platform/Letterbox.h"

using namespace Vorlund::Engine;

namespace {

TEST(LetterboxTest, BarsOnlyBesideAWindowWiderThanThePortraitReference) {
    struct Case {
        const char* what;
        int drawableW, drawableH;
        SDL_Rect viewport;
    };
    // A window wider than 720:1280 keeps its height and gets bars. For 1920 x 1080 the width is
    // 1080 * 720 / 1280 = 607.5, cut to 607, and the left bar is (1920 - 607) / 2 = 656.5, cut to
    // 656.
    const Case cases[] = {
        {"the reference size", 720, 1280, {0, 0, 720, 1280}},
        {"a wider window: bars left and right", 1000, 1280, {140, 0, 720, 1280}},
        {"landscape", 1920, 1080, {656, 0, 607, 1080}},
        {"a tall phone keeps its height", 1080, 2340, {0, 0, 1080, 2340}},
        {"a degenerate size still gives a pixel", 0, 0, {0, 0, 1, 1}},
    };
    for (const Case& c : cases) {
        SDL_Rect v = Letterbox::Fit(c.drawableW, c.drawableH, c.drawableW, c.drawableH).Viewport();
        EXPECT_EQ(v.x, c.viewport.x) << c.what;
        EXPECT_EQ(v.y, c.viewport.y) << c.what;
        EXPECT_EQ(v.w, c.viewport.w) << c.what;
        EXPECT_EQ(v.h, c.viewport.h) << c.what;
    }
}

TEST(LetterboxTest, WindowPointsBecomeScreenPixelsFromTheBottomLeft) {
    struct Case {
        const char* what;
        int windowW, windowH, drawableW, drawableH;
        Vector2 window, screen;
    };
    // Points are scaled to drawable pixels before the bar comes off. In the double-density case
    // 250 becomes 500 and then 500 - 140 = 360, while 320 becomes 640 and then 1280 - 640 = 640.
    const Case cases[] = {
        {"top-left corner is the screen's top", 720, 1280, 720, 1280, {0, 0}, {0, 1280}},
        {"bottom-right corner", 720, 1280, 720, 1280, {720, 1280}, {720, 0}},
        {"past the left bar", 1000, 1280, 1000, 1280, {140, 1280}, {0, 0}},
        {"on the left bar", 1000, 1280, 1000, 1280, {40, 640}, {-100, 640}},
        {"double-density pixels", 500, 640, 1000, 1280, {250, 320}, {360, 640}},
    };
    for (const Case& c : cases) {
        Letterbox box = Letterbox::Fit(c.windowW, c.windowH, c.drawableW, c.drawableH);
        Vector2 s = box.WindowToScreen(c.window);
        EXPECT_FLOAT_EQ(s.x, c.screen.x) << c.what;
        EXPECT_FLOAT_EQ(s.y, c.screen.y) << c.what;
    }
    Letterbox box = Letterbox::Fit(1000, 1280, 1000, 1280);
    EXPECT_EQ(box.NormalizedToScreen({0.5f, 0.25f}), (Vector2{360, 960}));
    // The conversion does not clamp: 40 becomes -100, and that is how Contains can tell a point on
    // the bar.
    EXPECT_FALSE(box.Contains(box.WindowToScreen({40, 640})));
    EXPECT_TRUE(box.Contains(box.WindowToScreen({500, 640})));
}

}  // namespace
