/*
 * Draws whole scenes through the renderer into a picture in memory and checks what shows: shapes,
 * text, buttons, rigs, particles and pictures from files. Some tests open a template, while the
 * picture tests write a small PNG, point the texture library at its folder and build their own
 * camera and sprites. Each changes a component or feeds input, draws again and reads pixels, often
 * through the main camera so that world points can be named instead of rows and columns. The
 * texture root and the image registry are shared beyond one test and are put back or emptied
 * afterwards.
 */
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <set>
#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/content/Binder.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/input/Input.h"
#include "engine/render/CanvasLayer.h"
#include "engine/render/TextureLibrary.h"
#include "engine/visual/Camera.h"
#include "engine/visual/Image.h"
#include "engine/visual/ImageRegistry.h"
#include "engine/visual/SpriteRenderer.h"
#include "engine/visual/Text.h"
#include "tests/engine/render/RenderFixture.h"

using namespace Vorlund::Engine;
using namespace Vorlund::Engine::RenderTesting;

namespace {

// Counts clicks. The binder gives the method a name, so that a button in the scene's template can
// call it without knowing the type.
class PressCounter : public Component {
public:
    int count = 0;
    void Count() { ++count; }
    void Bind(Binder& b) override { b.Method("Count", &PressCounter::Count); }
};
TOLLYBROOK_COMPONENT(PressCounter);

constexpr SDL_Color BACKGROUND{0x10, 0x20, 0x30, 255};
constexpr SDL_Color BUTTON{0x20, 0x60, 0xc0, 255};

// Alpha is left out, so colours that differ only in alpha count as one in the set below.
std::uint32_t Packed(SDL_Color c) { return (c.r << 16) | (c.g << 8) | c.b; }

class SceneRenderTest : public ::testing::Test, public RenderFixture {
protected:
    SceneObject* scene = Open("Scene");
};

TEST_F(SceneRenderTest, FillsTheScreenWithTheSceneOverTheCameraBackground) {
    ASSERT_NE(scene, nullptr);
    Draw();
    EXPECT_EQ(target.Surface()->w, 720);
    EXPECT_EQ(target.Surface()->h, 1280);
    EXPECT_TRUE(ColourNear(Pixel(2, 2), BACKGROUND));
    int drawn = Count(0, 0, 720, 1280, [](SDL_Color c) { return !SameColour(c, BACKGROUND); });
    // A twentieth of the picture is 46080 pixels.
    EXPECT_GT(drawn, 720 * 1280 / 20);
    std::set<std::uint32_t> colours;
    // Every fourth pixel both ways is enough to collect the colours, and reads 57600 pixels
    // instead of 921600.
    for (int y = 0; y < 1280; y += 4)
        for (int x = 0; x < 720; x += 4) colours.insert(Packed(Pixel(x, y)));
    EXPECT_GE(colours.size(), 8u);
}

TEST_F(SceneRenderTest, ShapesAppearWhereTheCameraProjectsThemWithYUp) {
    Draw();
    struct Case {
        const char* what;
        Vector2 world;
        SDL_Color expected;
    };
    // The point beside the circle is 0.45 from its centre on both axes, about 0.64 away in a
    // straight line, so it can be in the box and still outside the circle. The two overlap cases
    // keep apart the rules for order: sorting order first, then nearness where it is equal.
    const Case cases[] = {
        {"rect centre, upper half", {0, 3}, {255, 0, 0, 255}},
        {"circle centre", {2, 3}, {0, 255, 255, 255}},
        {"outside the circle, inside its box", {2.45f, 3.45f}, BACKGROUND},
        {"triangle base", {-2, 2.6f}, {255, 128, 0, 255}},
        {"beside the triangle's tip", {-2.4f, 3.4f}, BACKGROUND},
        {"higher sorting order on top, though earlier in the scene", {-1.8f, -3}, {0, 255, 0, 255}},
        {"same order: the nearer one on top", {2.2f, -3}, {255, 255, 0, 255}},
        {"below the marker is background", {0, -3}, BACKGROUND},
    };
    for (const Case& c : cases) EXPECT_TRUE(ColourNear(PixelAtWorld(c.world), c.expected)) << c.what;
}

TEST_F(SceneRenderTest, ColourAndAlphaSetOnTheComponentAreDrawn) {
    auto* marker = scene->Find("Marker")->GetComponent<SpriteRenderer>();
    marker->SetColor({1, 0, 0, 0.5f});  // as a fade tween writes it
    Draw();
    // Half red over the background (16, 32, 48): red (255 + 16) / 2 is about 136, green 16 and
    // blue 24.
    EXPECT_TRUE(ColourNear(PixelAtWorld({0, 3}), {136, 16, 24, 255}));
    marker->SetColor({1, 0, 0, 0});
    Draw();
    EXPECT_TRUE(ColourNear(PixelAtWorld({0, 3}), BACKGROUND));
}

TEST_F(SceneRenderTest, ATextIsDrawnInItsColourInsideItsBox) {
    Draw();
    // The label's box: 400 × 80 reference pixels at (0, 100) from the centre, on a 1:1 canvas.
    auto white = [](SDL_Color c) { return c.r > 200 && c.g > 200 && c.b > 200; };
    // The canvas centre is pixel (360, 640) and y goes up, so the box is centred on row 540 and
    // covers columns 160..560, rows 500..580.
    EXPECT_GT(Count(160, 500, 560, 580, white), 200);
    EXPECT_EQ(Count(0, 600, 720, 1280, white), 0);
}

TEST_F(SceneRenderTest, TextTexturesAreReusedAndDroppedWhenNoLongerShown) {
    auto* label = scene->Find("Canvas/Label")->GetComponent<Text>();
    // Drawing the same words again must not add a texture.
    for (int i = 0; i < 5; ++i) Draw();
    EXPECT_EQ(renderer.Texts().Count(), 1u);
    // Each round shows new words, so each needs a new texture; without a limit the cache would
    // hold about 300 at the end.
    for (int i = 0; i < 300; ++i) {
        label->text = "Taps: " + std::to_string(i);
        Draw();
    }
    EXPECT_LE(renderer.Texts().Count(), TextCache::MAX_TEXTURES);
    // The words now stay the same while enough frames pass for the unused textures to grow too
    // old, which leaves the one on show.
    for (std::uint64_t i = 0; i < TextCache::KEEP_FRAMES + 60; ++i) Draw();
    EXPECT_EQ(renderer.Texts().Count(), 1u);
}

TEST_F(SceneRenderTest, AButtonHeldDownIsDarkerAndItsClickArrivesWhereItIsDrawn) {
    Draw();
    // Find the button by its colour in the picture, and press at the middle of it.
    int x0 = 720, y0 = 1280, x1 = -1, y1 = -1;
    for (int y = 0; y < 1280; ++y)
        for (int x = 0; x < 720; ++x)
            if (SameColour(Pixel(x, y), BUTTON)) {
                x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
            }
    ASSERT_GE(x1, 0) << "button not drawn";
    // Only exact matches were counted, so an edge pixel blended with its surroundings may be
    // missing; hence the one pixel of slack.
    EXPECT_NEAR(x1 - x0 + 1, 240, 1);
    EXPECT_NEAR(y1 - y0 + 1, 100, 1);
    int cx = (x0 + x1) / 2, cy = (y0 + y1) / 2;
    // The half pixels aim at the middle of the pixel, and y is turned over because pointer
    // positions count up from the bottom.
    Vector2 screen{cx + 0.5f, 1280 - cy - 0.5f};

    Input::PushPointerDown(screen);
    headless.Frame();
    Draw();
    auto shade = [](Uint8 v) { return static_cast<Uint8>(v * CanvasLayer::PRESSED_SHADE + 0.5f); };
    EXPECT_TRUE(ColourNear(Pixel(cx, cy), {shade(BUTTON.r), shade(BUTTON.g), shade(BUTTON.b), 255}));

    Input::PushPointerUp(screen);
    headless.Frame();
    Draw();
    EXPECT_TRUE(ColourNear(Pixel(cx, cy), BUTTON));
    // The press and the release at the same place make one click together, so the count is read
    // only after the release.
    EXPECT_EQ(scene->GetComponent<PressCounter>()->count, 1);
}

TEST(LetterboxedRenderTest, BarsBesideTheViewportAreBlackAndTheSceneShiftsIntoIt) {
    // The picture is 900 wide and the viewport covers columns 90..810, so columns 45 and 860 lie
    // in the left and right bars.
    RenderFixture fixture(900, 1280, {90, 0, 720, 1280});
    ASSERT_NE(fixture.Open("Scene"), nullptr);
    fixture.Draw();
    EXPECT_TRUE(ColourNear(fixture.Pixel(45, 640), {0, 0, 0, 255}));
    EXPECT_TRUE(ColourNear(fixture.Pixel(860, 640), {0, 0, 0, 255}));
    EXPECT_TRUE(ColourNear(fixture.Pixel(95, 5), BACKGROUND));
    // The scene's middle moves to column 90 + 360 = 450. Three units up at 100 pixels each is row
    // 640 - 300 = 340.
    EXPECT_TRUE(ColourNear(fixture.Pixel(90 + 360, 340), {255, 0, 0, 255}));  // the marker at (0, 3)
}

TEST(FigureRenderTest, RigsAndParticlesAreDrawnAndFollowTheirColour) {
    RenderFixture fixture;
    SceneObject* scene = fixture.Open("Figure");
    ASSERT_NE(scene, nullptr);
    // The world runs before the draw, so that the particles are out by the time the red pixels are
    // counted.
    fixture.headless.Run(0.5);
    fixture.Draw();
    // The scene's background must not pass this test, or the count of zero after the rig is hidden
    // could not be reached.
    auto dark = [](SDL_Color c) { return c.r < 0x50 && c.g < 0x50 && c.b < 0x80; };
    auto red = [](SDL_Color c) { return c.r > 200 && c.g < 60 && c.b < 60; };
    // The rigs stand at x = ∓1.5 on feet at y = -1: left and right of the middle, below the centre.
    EXPECT_GT(fixture.Count(0, 500, 360, 800, dark), 500);
    EXPECT_GT(fixture.Count(360, 500, 720, 800, dark), 500);
    EXPECT_GT(fixture.Count(200, 200, 520, 450, red), 50);

    // Only the left rig is made fully transparent. The right half is counted again to show that
    // the colour belongs to one rig and does not leak to the other.
    scene->Find("StickMan")->GetComponent<SkeletonAnimation>()->SetColor({1, 1, 1, 0});
    fixture.Draw();
    EXPECT_EQ(fixture.Count(0, 500, 360, 800, dark), 0);
    EXPECT_GT(fixture.Count(360, 500, 720, 800, dark), 500);
}

// Pictures come from PNG files; this one is made for the test: red, green over blue, white.
class PictureRenderTest : public ::testing::Test, public RenderFixture {
protected:
    // The process number keeps test processes running side by side from writing to or deleting
    // each other's folder.
    std::filesystem::path folder = std::filesystem::temp_directory_path() / ("tollybrook-sprites-" + std::to_string(::getpid()));
    // Read while the fixture is built, before SetUp changes the root, so TearDown can put the old
    // one back.
    std::filesystem::path previousRoot = TextureLibrary::Root();

    void SetUp() override {
        std::filesystem::create_directories(folder);
        constexpr int SIDE = 8;
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, SIDE, SIDE, 32, SDL_PIXELFORMAT_ARGB8888);
        for (int y = 0; y < SIDE; ++y)
            for (int x = 0; x < SIDE; ++x) {
                bool top = y < SIDE / 2, left = x < SIDE / 2;
                // The pitch is in bytes, four to a pixel. Dividing it steps by real rows even if
                // they are padded.
                static_cast<Uint32*>(s->pixels)[y * s->pitch / 4 + x] =
                    top ? (left ? 0xffff0000 : 0xff00ff00) : (left ? 0xff0000ff : 0xffffffff);
            }
        ASSERT_EQ(IMG_SavePNG(s, (folder / "quarters.png").string().c_str()), 0);
        SDL_FreeSurface(s);
        TextureLibrary::SetRoot(folder);

        // No template is opened here, so the test supplies the main camera itself; reading pixels
        // by world point depends on it.
        SceneObject* camera = headless.world().CreateObject("Camera");
        camera->tag = Camera::MAIN_TAG;
        camera->transform.localPosition = {0, 0, -10};
        camera->AddComponent<Camera>();
    }
    void TearDown() override {
        TextureLibrary::SetRoot(previousRoot);
        // Sizes of pictures are kept in shared state, and those of the deleted folder must not
        // reach the next test.
        ImageRegistry::Clear();
        std::filesystem::remove_all(folder);
    }
    // The name serves both the object and its picture. The yellow tint tells a picture from a
    // placeholder and lets the tint be checked: it takes away blue, so the blue quarter turns
    // black and the white one yellow.
    SpriteRenderer* Sprite(const char* picture, Vector3 at) {
        SceneObject* o = headless.world().CreateObject(picture);
        o->transform.localPosition = at;
        auto* sprite = o->AddComponent<SpriteRenderer>();
        sprite->sprite = picture;
        sprite->size = {2, 2};
        sprite->color = {1, 1, 0, 1};
        return sprite;
    }
};

TEST_F(PictureRenderTest, APictureIsDrawnUprightAndAMissingOneAsItsShape) {
    // Two units wide around x = -1.5, the picture covers -2.5..-0.5, so the points at x -2 and -1,
    // y ±0.5 are the middles of its quarters.
    SpriteRenderer* quarters = Sprite("quarters", {-1.5f, 0, 0});
    Sprite("nowhere", {1.5f, 0, 0});
    Draw();
    EXPECT_TRUE(ColourNear(PixelAtWorld({-2, 0.5f}), {255, 0, 0, 255}));  // tinted yellow: red stays red
    EXPECT_TRUE(ColourNear(PixelAtWorld({-1, 0.5f}), {0, 255, 0, 255}));
    EXPECT_TRUE(ColourNear(PixelAtWorld({-2, -0.5f}), {0, 0, 0, 255}));  // blue × yellow
    EXPECT_TRUE(ColourNear(PixelAtWorld({-1, -0.5f}), {255, 255, 0, 255}));
    EXPECT_TRUE(ColourNear(PixelAtWorld({1.5f, 0}), {255, 255, 0, 255}));  // the placeholder rectangle
    EXPECT_EQ(ImageRegistry::PixelSize("quarters"), (Vector2{8, 8}));

    // Mirrored about its own middle, the picture stays in place and green takes red's corner.
    quarters->flipX = true;
    Draw();
    EXPECT_TRUE(ColourNear(PixelAtWorld({-2, 0.5f}), {0, 255, 0, 255}));
}

// Each quarter of the picture lands where the turn takes it: red, green, blue, white from the
// top left, read back top left, top right, bottom left, bottom right (tinted yellow).
TEST_F(PictureRenderTest, APictureTurnedAboutZIsDrawnTurned) {
    const SDL_Color red{255, 0, 0, 255}, green{0, 255, 0, 255}, black{0, 0, 0, 255}, yellow{255, 255, 0, 255};
    struct Turn {
        float degrees;
        SDL_Color topLeft, topRight, bottomLeft, bottomRight;
    };
    // Positive degrees turn counter-clockwise: at 90 the green top right comes to the top left and
    // the yellow bottom right to the top right. 270 and -90 are the same turn and must look the
    // same.
    const Turn turns[] = {
        {0, red, green, black, yellow},
        {90, green, yellow, red, black},
        {180, yellow, black, green, red},
        {270, black, red, yellow, green},
        {-90, black, red, yellow, green},
    };
    SpriteRenderer* quarters = Sprite("quarters", {0, 0, 0});
    for (const Turn& t : turns) {
        SCOPED_TRACE(t.degrees);
        quarters->gameObject()->transform.localEulerAngles.z = t.degrees;
        Draw();
        EXPECT_TRUE(ColourNear(PixelAtWorld({-0.5f, 0.5f}), t.topLeft));
        EXPECT_TRUE(ColourNear(PixelAtWorld({0.5f, 0.5f}), t.topRight));
        EXPECT_TRUE(ColourNear(PixelAtWorld({-0.5f, -0.5f}), t.bottomLeft));
        EXPECT_TRUE(ColourNear(PixelAtWorld({0.5f, -0.5f}), t.bottomRight));
    }
}

}  // namespace

// A picture scaled far past the screen is copied only where it is on the screen: its quarters
// still meet where they would if it were drawn whole, mirrored or not.
TEST_F(PictureRenderTest, APictureReachingFarPastTheScreenIsCutWhereItShows) {
    const SDL_Color red{255, 0, 0, 255}, green{0, 255, 0, 255}, black{0, 0, 0, 255}, yellow{255, 255, 0, 255};
    struct Shown {
        bool flipX, flipY;
        SDL_Color topLeft, topRight, bottomLeft, bottomRight;
    };
    // flipX swaps the left and right columns of the table, flipY the top and bottom rows.
    const Shown cases[] = {
        {false, false, red, green, black, yellow},
        {true, false, green, red, yellow, black},
        {false, true, black, yellow, red, green},
    };
    // 40 units wide: each of its 8 pixels spans 5 units, the quarters meet at (1, 0.5).
    SpriteRenderer* quarters = Sprite("quarters", {1, 0.5f, 0});
    quarters->size = {40, 40};
    for (const Shown& c : cases) {
        SCOPED_TRACE(testing::Message() << "flipX " << c.flipX << " flipY " << c.flipY);
        quarters->flipX = c.flipX;
        quarters->flipY = c.flipY;
        Draw();
        // The points lie only 0.05 units from where the quarters meet, while one picture pixel
        // spans 5. A cut rounded to whole picture pixels without moving the target to match would
        // shift the meeting point and fail here.
        EXPECT_TRUE(ColourNear(PixelAtWorld({0.95f, 0.55f}), c.topLeft));
        EXPECT_TRUE(ColourNear(PixelAtWorld({1.05f, 0.55f}), c.topRight));
        EXPECT_TRUE(ColourNear(PixelAtWorld({0.95f, 0.45f}), c.bottomLeft));
        EXPECT_TRUE(ColourNear(PixelAtWorld({1.05f, 0.45f}), c.bottomRight));
    }
    // Its columns run from 80 to 120 units, so nothing of it shows and it must not cost a draw
    // call.
    quarters->gameObject()->transform.localPosition = {100, 0, 0};  // wholly off the screen
    Draw();
    EXPECT_EQ(renderer.LastDrawCalls(), 0u);
}
