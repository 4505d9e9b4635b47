#include "engine/render/TextureLibrary.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "engine/render/OffscreenTarget.h"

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
    // The drawing as one frame shows it.
    SDL_Texture* Shown(int width, int height) {
        SDL_Texture* texture = library.Find("bar", width, height);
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
        if (w != 240 && w != 200) EXPECT_GE(size.first, w);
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

TEST_F(TextureLibraryTest, AFrameRendersOneNewSizeAndScalesTheNearestForTheRest) {
    Shown(200, 100);
    EXPECT_TRUE(RenderedAt(library.Find("bar", 240, 120), {240, 120}));
    EXPECT_TRUE(RenderedAt(library.Find("bar", 400, 200), {240, 120}));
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
    EXPECT_EQ(library.Find("bar", 400, 200), held);
}

TEST_F(TextureLibraryTest, AMissingDrawingGivesNullAtEverySize) {
    EXPECT_EQ(library.Find("none", 64, 64), nullptr);
    EXPECT_EQ(library.Find("none", 80, 80), nullptr);
    EXPECT_EQ(library.DrawingTextures(), 0u);
}

}  // namespace
}  // namespace Vorlund::Engine
