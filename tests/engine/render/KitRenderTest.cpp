/*
 * Draws the interface kit's panels, buttons, captions, icons and cross-fade into a picture in
 * memory and reads single pixels or counts of pixels back. Most tests share a scene opened from a
 * template before the test body starts; a draw or a world frame must come before pixels are read,
 * since they show the last picture made. Positions are worked out by hand from the canvas layout,
 * so a change to the template moves the expected pixels too.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/TextureLibrary.h"
#include "engine/visual/Canvas.h"
#include "engine/visual/Image.h"
#include "engine/visual/Text.h"
#include "tests/engine/render/RenderFixture.h"
#include "tests/engine/visual/ScreenSize.h"

using namespace Vorlund::Engine;
using namespace Vorlund::Engine::RenderTesting;

namespace {

constexpr SDL_Color BACKGROUND{0x10, 0x20, 0x30, 255};
constexpr SDL_Color WHITE{255, 255, 255, 255};
constexpr SDL_Color BLACK{0, 0, 0, 255};
constexpr SDL_Color FACE{0x20, 0xc0, 0x40, 255};
constexpr SDL_Color RED{255, 0, 0, 255};

// The fixture's canvas is 1:1 on the 720 × 1280 target: canvas (x, y) is pixel (360 + x, 640 - y).
class KitRenderTest : public ::testing::Test, public RenderFixture {
protected:
    // Opened while the fixture is being built, after the render fixture's own parts, so the world
    // is ready; it is null if the template does not load.
    SceneObject* scene = Open("Kit");
};

TEST_F(KitRenderTest, APanelHasRoundCornersAnOutlineAndAShadowBelowIt) {
    ASSERT_NE(scene, nullptr);
    Draw();
    // The card spans pixels x 210..510, y 240..440; its shadow is 30 pixels lower.
    struct Case {
        const char* what;
        int x, y;
        SDL_Color expected;
    };
    // The corner probes lie 3 pixels in from both sides, inside the card's square box but outside
    // its rounding. The shadow reaches down to row 470, so row 455 is below the card and still in
    // it.
    const Case cases[] = {
        {"middle", 360, 340, WHITE},
        {"inside the outline, near the top", 360, 250, WHITE},
        {"outline on the left side", 212, 340, BLACK},
        {"outline on the top side", 360, 242, BLACK},
        {"beyond the round top-left corner", 213, 243, BACKGROUND},
        {"beyond the round top-right corner", 507, 243, BACKGROUND},
        {"shadow under the bottom edge", 360, 455, BLACK},
        {"no shadow above the card", 360, 225, BACKGROUND},
        {"outside on the left", 200, 340, BACKGROUND},
    };
    // The wide tolerance still tells black from the background: their blues are 0 and 48, further
    // apart than 40.
    for (const Case& c : cases) EXPECT_TRUE(ColourNear(Pixel(c.x, c.y), c.expected, 40)) << c.what;
}

TEST_F(KitRenderTest, APressedButtonSinksOntoItsEdgeWithWhatItCarries) {
    // Face rows 890..990, then a darker edge of 12 rows; the red mark sits in the middle.
    auto shade = [](Uint8 v) { return static_cast<Uint8>(v * Image::EDGE_SHADE + 0.5f); };
    // The shade is rounded to the nearest whole channel value, and the tolerance of 3 leaves room
    // for other rounding in the renderer.
    const SDL_Color edge{shade(FACE.r), shade(FACE.g), shade(FACE.b), 255};
    Draw();
    EXPECT_TRUE(ColourNear(Pixel(360, 996), edge, 3));
    EXPECT_TRUE(ColourNear(Pixel(360, 940), RED));
    EXPECT_TRUE(ColourNear(Pixel(360, 956), FACE));

    // Pointer positions count y up from the bottom, picture rows count down: the middle of row 940
    // is 1280 - 940.5 = 339.5.
    Vector2 screen{360.5f, 1280 - 940.5f};
    Input::PushPointerDown(screen);
    headless.Frame();
    Draw();
    // Sunk by the edge's 12 rows, the face covers 902..1002. Row 996 is then face instead of edge,
    // and row 895 is bare background.
    EXPECT_TRUE(ColourNear(Pixel(360, 996), FACE, 3)) << "the edge is gone under the face";
    EXPECT_TRUE(ColourNear(Pixel(360, 956), RED)) << "the mark moved down with the button";
    EXPECT_TRUE(ColourNear(Pixel(360, 895), BACKGROUND)) << "the top of the face moved down";

    Input::PushPointerUp(screen);
    headless.Frame();
    Draw();
    EXPECT_TRUE(ColourNear(Pixel(360, 996), edge, 3));
    EXPECT_TRUE(ColourNear(Pixel(360, 940), RED));
}

TEST_F(KitRenderTest, ACaptionThatWouldOverflowItsBoxIsDrawnSmallerInsideIt) {
    Draw();
    // The box: 200 × 60 around the centre, pixels x 260..460, y 610..670.
    auto white = [](SDL_Color c) { return c.r > 200 && c.g > 200 && c.b > 200; };
    // The bands above and below run the full width and start two rows away from the box, so a soft
    // edge at its border does not count as overflow.
    EXPECT_GT(Count(260, 610, 460, 670, white), 100);
    EXPECT_EQ(Count(0, 560, 720, 608, white), 0);
    EXPECT_EQ(Count(0, 672, 720, 720, white), 0);
}

TEST_F(KitRenderTest, AWindowThatOpensCrossFadesFromThePictureBefore) {
    // This frame gives the fade a picture to start from. The test runs world frames instead of
    // calling Draw, so that the fade moves on as they pass.
    headless.Frame();
    ASSERT_NE(Open("KitCover"), nullptr);
    headless.Frame();
    EXPECT_TRUE(ColourNear(Pixel(5, 5), BACKGROUND)) << "the first frame still shows the old picture";
    EXPECT_TRUE(renderer.IsCrossFading());
    headless.Frames(8);  // about half of the fade
    SDL_Color mid = Pixel(5, 5);
    // Red goes from 16 in the background to 255 in the cover; halfway is about 135, and the wide
    // range allows for the exact step of the fade.
    EXPECT_GT(mid.r, 90);
    EXPECT_LT(mid.r, 200);
    headless.Frames(10);
    EXPECT_TRUE(ColourNear(Pixel(5, 5), RED));
    EXPECT_FALSE(renderer.IsCrossFading());
}

// 1.6 screen pixels per reference pixel: slice edges fall between pixels.
TEST(KitScaledRenderTest, APanelOnAScaledScreenHasNoSeamBetweenItsSlices) {
    // Made before the fixture and destroyed after it, so the fixture's world lives wholly within
    // this screen size. 2048 rows for 1280 reference pixels give the 1.6.
    VisualTesting::ScreenSize size(1536, 2048);
    RenderFixture fixture(1536, 2048);
    SceneObject* scene = fixture.Open("Kit");
    ASSERT_NE(scene, nullptr);
    // A panel as the introductions' page is: its slices' edges are off the pixel grid.
    SceneObject* panel = fixture.headless.world().CreateObject("Panel", scene->Find("Canvas"));
    panel->transform.localPosition = {0, -410, 0};
    auto* image = panel->AddComponent<Image>();
    image->size = {660, 330};
    image->cornerRadius = 28;
    image->outlineWidth = 4;
    image->shadowColor = {0, 0, 0, 0.35f};
    image->shadowOffset = {0, -10};
    image->shadowBlur = 22;
    fixture.Draw();
    // Its middle: about 1057 × 528 pixels around (768, 1681); inside the outline all white.
    auto notWhite = [](SDL_Color c) { return !(c.r > 250 && c.g > 250 && c.b > 250); };
    // The counted area ends about 28 pixels inside the panel's sides and 24 inside its top and
    // bottom. The outline is only 4 × 1.6 = 6.4 pixels thick, so one pixel that is not white means
    // a gap.
    EXPECT_EQ(fixture.Count(768 - 500, 1681 - 240, 768 + 500, 1681 + 240, notWhite), 0);
}

TEST_F(KitRenderTest, IconsAreDrawnFromTheirDrawingsAtTheSizeShown) {
    const std::filesystem::path previousRoot = TextureLibrary::Root();
    // The root is shared by everything that loads pictures. It must stay changed until the draw
    // has loaded the icon, and it is put back before the checks.
    TextureLibrary::SetRoot(Vorlund::Testing::HeadlessWorld::Resources("sprites"));
    SceneObject* icon = headless.world().CreateObject("Icon", scene->Find("Canvas"));
    icon->transform.localPosition = {-250, -100, 0};
    auto* image = icon->AddComponent<Image>();
    image->sprite = "icons/heart";
    image->size = {96, 96};
    Draw();
    TextureLibrary::SetRoot(previousRoot);
    // The heart's red fills much of its 96-pixel box around (110, 740); a placeholder would be white.
    auto heartRed = [](SDL_Color c) { return c.r > 200 && c.g < 100 && c.b < 100; };
    // A third of the box is 3072 pixels. The second count looks left of the box, where no red may
    // spill.
    EXPECT_GT(Count(62, 692, 158, 788, heartRed), 96 * 96 / 3);
    EXPECT_EQ(Count(0, 692, 50, 788, heartRed), 0);
}

TEST_F(KitRenderTest, CounterDigitsAreAllOneWidthSoTheNumberNeverJumps) {
    TextStyle style{Text::SANS_BOLD, 36};
    const TextTexture* ones = renderer.Texts().Find("1111", style);
    ASSERT_NE(ones, nullptr);
    // The width is copied out, so the comparisons do not rely on the first texture staying in the
    // cache during later finds.
    int width = ones->width;
    for (const char* number : {"0000", "4444", "7777", "8888", "1234"}) {
        const TextTexture* other = renderer.Texts().Find(number, style);
        ASSERT_NE(other, nullptr);
        EXPECT_EQ(other->width, width) << number;
    }
}

}  // namespace
