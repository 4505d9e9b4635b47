#include "engine/render/TextureLibrary.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <vector>
#include <fstream>

#include <unistd.h>

#include "engine/platform/BackgroundWork.h"
#include "engine/render/OffscreenTarget.h"
#include "tests/support/MainThreadWork.h"

namespace Vorlund::Engine {
namespace {

using Size = TextureLibrary::Size;

Size SizeOf(SDL_Texture* texture) {
    Size size{0, 0};
    if (texture) SDL_QueryTexture(texture, nullptr, nullptr, &size.first, &size.second);
    return size;
}

// The rasteriser keeps the drawing's aspect and may round a side up by a pixel.
::testing::AssertionResult RenderedAt(SDL_Texture* texture, Size expected) {
    Size size = SizeOf(texture);
    if (std::abs(size.first - expected.first) <= 1 && std::abs(size.second - expected.second) <= 1)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "rendered at " << size.first << "x" << size.second << ", not "
                                         << expected.first << "x" << expected.second;
}

// A 2:1 drawing in a sprites folder of its own.
class TextureLibraryTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = std::filesystem::temp_directory_path() / ("tb-textures-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        std::ofstream(folder / "bar.svg") << R"(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="100">)"
                                             R"(<rect width="200" height="100" fill="#c03030"/></svg>)";
        previousRoot = TextureLibrary::Root();
        TextureLibrary::SetRoot(folder);
        ASSERT_TRUE(target.IsValid());
        library.Use(target.Renderer());
    }
    void TearDown() override {
        library.Use(nullptr);
        TextureLibrary::SetRoot(previousRoot);
        std::filesystem::remove_all(folder);
    }
    // The drawing as one frame shows it once the renders it asked for in the background are done.
    SDL_Texture* Shown(int width, int height) {
        library.Find("bar", width, height);
        library.WaitForRenders();
        SDL_Texture* texture = library.Find("bar", width, height).texture;
        library.EndFrame();
        return texture;
    }

    std::filesystem::path folder, previousRoot;
    OffscreenTarget target{16, 16};
    TextureLibrary library;
};

TEST(TextureLibrarySizeTest, TheFirstSizesAreExactAndLaterOnesGeometricStepsAtOrAboveTheRequest) {
    const std::vector<Size> two{{200, 100}, {240, 120}};
    struct Case {
        Size wanted;
        std::vector<Size> exact;
        Size expected;
    } cases[] = {
        {{199, 101}, {}, {200, 104}},           // rounded up to whole size steps
        {{241, 119}, {{200, 100}}, {244, 120}},
        {{240, 120}, two, {240, 120}},          // a size it already has exactly
        {{256, 128}, two, {256, 128}},          // 2^8 is a step
        {{257, 120}, two, {305, 153}},          // the next step, 2^8.25, the first aspect kept
        {{300, 160}, two, {363, 182}},          // the height wants more than the width
        {{0, 0}, two, {1, 1}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TextureLibrary::RenderSize(c.wanted, c.exact, 0.5f), c.expected)
            << c.wanted.first << "x" << c.wanted.second << " after " << c.exact.size() << " sizes";
    }
}

TEST_F(TextureLibraryTest, AZoomRendersADrawingOnlyAtAFewSizes) {
    EXPECT_TRUE(RenderedAt(Shown(200, 100), {200, 100}));
    EXPECT_TRUE(RenderedAt(Shown(240, 120), {240, 120}));
    // A zoom from 1x to 2x asks for a new size in every frame.
    for (int w = 200; w <= 400; ++w) {
        SDL_Texture* texture = Shown(w, w / 2);
        ASSERT_NE(texture, nullptr);
        Size size = SizeOf(texture);
        if (w != 240 && w != 200) {
            EXPECT_GE(size.first, w);
        }
        EXPECT_LE(size.first, w * 1.2 + 1) << w;
    }
    EXPECT_LE(library.DrawingTextures(), 2u + TextureLibrary::STEPS_PER_DOUBLING + 1);
    // Shown at its own size again: the exact picture, a plain copy.
    EXPECT_TRUE(RenderedAt(Shown(200, 100), {200, 100}));
    // The zoom comes to rest: a moment later the drawing is rendered at the size it rests at.
    EXPECT_TRUE(RenderedAt(Shown(333, 166), {363, 182}));
    for (std::uint64_t i = 0; i <= TextureLibrary::SETTLE_FRAMES; ++i) Shown(333, 166);
    EXPECT_TRUE(RenderedAt(Shown(333, 166), {336, 168}));
}

// A card's pulse or a board's entrance: every frame another size, each smaller than one it has.
TEST_F(TextureLibraryTest, ASizeOnTheMoveScalesALargerRenderAndIsRenderedOnceItRests) {
    SDL_Texture* rest = Shown(240, 120);
    for (int w = 236; w >= 120; w -= 4) EXPECT_EQ(Shown(w, w / 2), rest) << w;
    EXPECT_EQ(library.DrawingTextures(), 1u);
    EXPECT_TRUE(RenderedAt(Shown(300, 150), {300, 150}));  // growing past it: rendered, not stretched
    for (std::uint64_t i = 0; i <= TextureLibrary::SETTLE_FRAMES; ++i) Shown(120, 60);
    EXPECT_TRUE(RenderedAt(Shown(120, 60), {120, 60}));
}

TEST_F(TextureLibraryTest, AFrameRendersOneNewSizeAndScalesTheNearestForTheRest) {
    Shown(200, 100);
    EXPECT_TRUE(RenderedAt(library.Find("bar", 240, 120).texture, {240, 120}));
    EXPECT_TRUE(RenderedAt(library.Find("bar", 400, 200).texture, {240, 120}));
    library.EndFrame();
    EXPECT_TRUE(RenderedAt(Shown(400, 200), {431, 216}));
}

TEST_F(TextureLibraryTest, SizesLeftUnusedAreDroppedButTheLatestStays) {
    Shown(200, 100);
    Shown(240, 120);
    for (int w = 260; w <= 400; w += 20) Shown(w, w / 2);
    ASSERT_GT(library.DrawingTextures(), 3u);
    // The zoom holds at 2x: the sizes on the way there go, the one it rests at stays.
    for (std::uint64_t i = 0; i < TextureLibrary::KEEP_FRAMES + 60; ++i) Shown(400, 200);
    EXPECT_EQ(library.DrawingTextures(), 1u);
    // A drawing not drawn at all keeps its last size, so it comes back without a render.
    SDL_Texture* held = Shown(400, 200);
    for (std::uint64_t i = 0; i < TextureLibrary::KEEP_FRAMES * 2; ++i) library.EndFrame();
    EXPECT_EQ(library.DrawingTextures(), 1u);
    EXPECT_EQ(library.Find("bar", 400, 200).texture, held);
}

TEST(TextureLibraryClipTest, OnlyADrawingMostlyOffTheScreenIsClippedWithAMarginOnTheGrid) {
    using Part = TextureLibrary::Part;
    const SDL_Rect whole{0, 0, 2800, 1600};
    struct Case {
        Part visible;
        SDL_Rect expected;
    } cases[] = {
        {{}, whole},
        {{0.1f, 0.1f, 0.9f, 0.9f}, whole},                      // most of it shown
        {{0.4f, 0.2f, 0.657f, 1.0f}, {896, 0, 1152, 1600}},      // a phone's width: 720 px, ± 180, out to 64 px
        {{0.0f, 0.0f, 0.1f, 0.1f}, {0, 0, 384, 256}},            // a corner: the margin stops at the edge
        {{0.45f, 0.45f, 0.55f, 0.55f}, {1152, 640, 512, 320}},
    };
    for (const Case& c : cases) {
        SDL_Rect area = TextureLibrary::ClipArea({2800, 1600}, c.visible);
        EXPECT_TRUE(area.x == c.expected.x && area.y == c.expected.y && area.w == c.expected.w && area.h == c.expected.h)
            << c.visible.u0 << "," << c.visible.v0 << " → " << area.x << "," << area.y << " " << area.w << "x" << area.h;
    }
}

// A wide drawing of stripes and rings, so a part cut out a pixel off shows.
class TextureLibraryLargeTest : public TextureLibraryTest {
protected:
    void SetUp() override {
        TextureLibraryTest::SetUp();
        std::ofstream wide(folder / "wide.svg");
        wide << R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="100 50 2800 1600">)";
        for (int x = 0; x < 2800; x += 40)
            wide << R"(<rect x=")" << 100 + x << R"(" y="50" width="17" height="1600" fill="#)" << (x % 80 ? "2060c0" : "c08020") << R"("/>)";
        for (int r = 700; r > 0; r -= 90)
            wide << R"(<circle cx="1500" cy="850" r=")" << r << R"(" fill="none" stroke="#30a040" stroke-width="11"/>)";
        wide << "</svg>";
    }
    // The pixels of a texture, by the software renderer.
    std::vector<Uint32> PixelsOf(SDL_Texture* texture) {
        Size size = SizeOf(texture);
        OffscreenTarget canvas(size.first, size.second);
        SDL_Texture* copy = nullptr;
        std::vector<Uint32> pixels(static_cast<std::size_t>(size.first) * size.second);
        // A texture belongs to its renderer: read it through the library's own target.
        SDL_Renderer* renderer = target.Renderer();
        copy = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, size.first, size.second);
        SDL_SetRenderTarget(renderer, copy);
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
        SDL_RenderClear(renderer);
        SDL_RenderCopy(renderer, texture, nullptr, nullptr);
        SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), size.first * 4);
        SDL_SetRenderTarget(renderer, nullptr);
        SDL_DestroyTexture(copy);
        return pixels;
    }
};

TEST_F(TextureLibraryLargeTest, APartRenderedAloneHasThePixelsOfTheWholeThere) {
    const TextureLibrary::Shown whole = library.Find("wide", 1400, 800);
    ASSERT_EQ(whole.part, TextureLibrary::Part{});
    ASSERT_TRUE(RenderedAt(whole.texture, {1400, 800}));
    TextureLibrary clipped;
    clipped.Use(target.Renderer());
    const TextureLibrary::Shown part = clipped.Find("wide", 1400, 800, {0.4f, 0.3f, 0.6f, 0.7f});
    ASSERT_NE(part.texture, nullptr);
    // The view (560..840 across, 240..560 down) and its margin, out to the grid.
    EXPECT_TRUE(RenderedAt(part.texture, {512, 512}));
    EXPECT_NEAR(part.part.u0 * 1400, 448, 0.01);
    EXPECT_NEAR(part.part.v0 * 800, 128, 0.01);
    const std::vector<Uint32> all = PixelsOf(whole.texture), cut = PixelsOf(part.texture);
    int differing = 0;
    for (int y = 0; y < 512; ++y)
        for (int x = 0; x < 512; ++x) {
            Uint32 a = all[static_cast<std::size_t>(128 + y) * 1400 + 448 + x], b = cut[static_cast<std::size_t>(y) * 512 + x];
            for (int shift = 0; shift < 32; shift += 8)
                if (std::abs(static_cast<int>((a >> shift) & 255) - static_cast<int>((b >> shift) & 255)) > 8) {
                    ++differing;
                    break;
                }
        }
    EXPECT_EQ(differing, 0);
    clipped.Use(nullptr);
}

TEST_F(TextureLibraryLargeTest, ANewSizeOfALargeDrawingRendersInTheBackgroundWhileTheNearestIsShown) {
    // The first render has nothing to show meanwhile: the frame renders it (a screenshot's case).
    SDL_Texture* first = library.Find("wide", 700, 400).texture;
    EXPECT_TRUE(RenderedAt(first, {700, 400}));
    library.EndFrame();
    EXPECT_EQ(library.Find("wide", 840, 480).texture, first);
    EXPECT_EQ(library.DrawingTextures(), 2u);  // the new size is on its way
    library.WaitForRenders();
    EXPECT_TRUE(RenderedAt(library.Find("wide", 840, 480).texture, {840, 480}));
    library.EndFrame();
    // The view pans past the part held: until its part is ready, the whole at the old size covers it.
    const TextureLibrary::Part left{0.0f, 0.0f, 0.2f, 0.5f}, right{0.8f, 0.5f, 1.0f, 1.0f};
    library.Find("wide", 2800, 1600, left);
    library.WaitForRenders();
    const TextureLibrary::Shown leftPart = library.Find("wide", 2800, 1600, left);
    EXPECT_TRUE(leftPart.part.Contains(left));
    EXPECT_FALSE(leftPart.part.Contains(right));
    library.EndFrame();
    const TextureLibrary::Shown meanwhile = library.Find("wide", 2800, 1600, right);
    EXPECT_TRUE(RenderedAt(meanwhile.texture, {840, 480}));
    library.WaitForRenders();
    const TextureLibrary::Shown rightPart = library.Find("wide", 2800, 1600, right);
    EXPECT_TRUE(rightPart.part.Contains(right));
    EXPECT_LT(SizeOf(rightPart.texture).first, 2800 / 2);
}

TEST_F(TextureLibraryTest, ADrawingRenderedAheadIsShownWithoutARenderInTheFrame) {
    // Predicted at 199 × 99, asked for at 201 × 101: the prediction rounded the other way.
    ASSERT_TRUE(library.Preload("bar", 199, 99));
    library.WaitForRenders();
    EXPECT_TRUE(RenderedAt(library.Find("bar", 201, 101).texture, {200, 100}));
    EXPECT_EQ(library.FrameRenders(), 0u);
    EXPECT_EQ(library.FrameWaits(), 0u);
    EXPECT_EQ(library.DrawingTextures(), 1u);
    // Asked for ahead again, the drawing already rendered is kept, not rendered twice.
    EXPECT_TRUE(library.Preload("bar", 200, 100));
    EXPECT_EQ(library.DrawingTextures(), 1u);
}

TEST_F(TextureLibraryTest, RendersAheadNeverShownAreDroppedAndOnlyAFewRunAtOnce) {
    Testing::MainThreadWork browserLike;  // renders ahead stay queued until run
    for (const char* name : {"a", "b", "c"}) std::filesystem::copy_file(folder / "bar.svg", folder / (std::string(name) + ".svg"));
    EXPECT_TRUE(library.Preload("a", 100, 50));
    EXPECT_TRUE(library.Preload("b", 100, 50));
    static_assert(TextureLibrary::PRELOADS == 2);
    EXPECT_FALSE(library.Preload("c", 100, 50));  // later
    BackgroundWork::RunIdle(std::chrono::seconds(1));
    EXPECT_TRUE(library.Preload("c", 100, 50));
    BackgroundWork::RunIdle(std::chrono::seconds(1));
    EXPECT_FALSE(library.CollectAhead());  // as the next idle moment does
    EXPECT_EQ(library.DrawingTextures(), 3u);
    library.Find("a", 100, 50);  // shown: it stays
    for (std::uint64_t i = 0; i < TextureLibrary::KEEP_FRAMES + 60; ++i) library.EndFrame();
    EXPECT_EQ(library.DrawingTextures(), 1u);
}

TEST_F(TextureLibraryLargeTest, AFrameWaitsForARenderAheadStillUnderWayAndShowsTheSamePixels) {
    TextureLibrary fresh;
    fresh.Use(target.Renderer());
    const std::vector<Uint32> rendered = PixelsOf(fresh.Find("wide", 700, 400).texture);
    fresh.Use(nullptr);
    {
        Testing::MainThreadWork browserLike;  // a render ahead that has not run yet, for sure
        ASSERT_TRUE(library.Preload("wide", 700, 400));
        EXPECT_EQ(BackgroundWork::Queued(), 1u);
        SDL_Texture* shown = library.Find("wide", 700, 400).texture;
        EXPECT_EQ(BackgroundWork::Queued(), 0u);
        EXPECT_EQ(library.FrameWaits(), 1u);
        EXPECT_EQ(library.FrameRenders(), 0u);
        EXPECT_EQ(PixelsOf(shown), rendered);
    }
    // A larger size asked for later has the render ahead to show meanwhile, as any other.
    library.EndFrame();
    EXPECT_TRUE(RenderedAt(library.Find("wide", 840, 480).texture, {700, 400}));
    library.WaitForRenders();
}

TEST_F(TextureLibraryTest, AMissingDrawingGivesNullAtEverySize) {
    EXPECT_EQ(library.Find("none", 64, 64).texture, nullptr);
    EXPECT_EQ(library.Find("none", 80, 80).texture, nullptr);
    EXPECT_EQ(library.DrawingTextures(), 0u);
}

}  // namespace
}  // namespace Vorlund::Engine
