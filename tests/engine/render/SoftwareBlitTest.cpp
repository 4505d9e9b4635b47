/*
 * Compares the engine's own copying of textures onto a surface with what SDL's software renderer
 * makes of the same copy. For each case both start from the same random pixels and use the same
 * texture, and the results must match bit for bit. Further tests cover pictures in other formats
 * and the copies that are refused and left to SDL. The random seeds are fixed, so a failure comes
 * back on each run.
 */
#include "engine/render/SoftwareBlit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <random>
#include <string>

namespace Vorlund::Engine {
namespace {

// The target is larger than the 16 × 12 pictures, so that stretched copies fit, yet small enough
// for some cases to reach past its edges.
constexpr int W = 41, H = 29;

// Owns its surface and frees it at the end, so it must be passed by reference or pointer: a copy
// would free the same surface twice.
struct Picture {
    SDL_Surface* surface;
    Picture(int w, int h) : surface(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888)) {}
    ~Picture() { SDL_FreeSurface(surface); }
    Uint32& At(int x, int y) { return static_cast<Uint32*>(surface->pixels)[y * surface->pitch / 4 + x]; }
    // Random pixels, a good share of them fully transparent or opaque as drawings are.
    void Fill(std::mt19937& random, bool opaque) {
        for (int y = 0; y < surface->h; ++y)
            for (int x = 0; x < surface->w; ++x) {
                Uint32 p = static_cast<Uint32>(random());
                // Without the opaque flag about a quarter of the pixels become opaque, a quarter
                // fully transparent, and the rest keep a random alpha. With it, every pixel is
                // opaque.
                int kind = static_cast<int>(random() % 4);
                if (opaque || kind == 0) p |= 0xff000000u;
                if (!opaque && kind == 1) p &= 0x00ffffffu;
                At(x, y) = p;
            }
    }
    // The largest difference of a colour or alpha channel between the two pictures.
    int Farthest(Picture& other) {
        // The shift c walks through blue, green, red and alpha, one byte each, so a large error in
        // one channel is not hidden by the others.
        int most = 0;
        for (int y = 0; y < surface->h; ++y)
            for (int x = 0; x < surface->w; ++x)
                for (int c = 0; c < 32; c += 8)
                    most = std::max(most, std::abs(static_cast<int>((At(x, y) >> c) & 0xff) -
                                                   static_cast<int>((other.At(x, y) >> c) & 0xff)));
        return most;
    }
    int Differences(Picture& other) {
        int n = 0;
        for (int y = 0; y < surface->h; ++y)
            for (int x = 0; x < surface->w; ++x) n += At(x, y) != other.At(x, y);
        return n;
    }
};

// One copy: the part of the picture, where it goes, how it is mirrored, its tint with the fade in
// alpha, and whether it blends or overwrites. The flip is an int because two flips can be
// combined. The target rectangle may leave the 41 × 29 surface: {-4, 20, 16, 12} shows only
// columns 0..11 and rows 20..28.
struct Case {
    const char* name;
    SDL_Rect src, dst;
    int flip;
    SDL_Color mod;
    bool overwrite;
};

// A channel of 255 leaves the picture's own value as it is; an alpha of 140 keeps about 55 percent
// of it and 77 about 30.
constexpr SDL_Color PLAIN{255, 255, 255, 255}, TINT{200, 90, 255, 255}, FADED{255, 255, 255, 140},
    BOTH{30, 240, 128, 77};

// Every way a copy can go through SDL's blitters: unscaled, stretched, shrunk, one axis scaled,
// mirrored either way, tinted and faded, blended or overwriting; reaching past the target.
const Case CASES[] = {
    {"plain", {0, 0, 16, 12}, {5, 3, 16, 12}, SDL_FLIP_NONE, PLAIN, false},
    {"slice", {3, 2, 9, 7}, {20, 10, 9, 7}, SDL_FLIP_NONE, PLAIN, false},
    {"tinted", {0, 0, 16, 12}, {5, 3, 16, 12}, SDL_FLIP_NONE, TINT, false},
    {"faded", {0, 0, 16, 12}, {5, 3, 16, 12}, SDL_FLIP_NONE, FADED, false},
    {"tinted and faded", {0, 0, 16, 12}, {5, 3, 16, 12}, SDL_FLIP_NONE, BOTH, false},
    {"stretched", {0, 0, 16, 12}, {2, 1, 37, 26}, SDL_FLIP_NONE, PLAIN, false},
    {"shrunk", {0, 0, 16, 12}, {2, 1, 7, 5}, SDL_FLIP_NONE, PLAIN, false},
    {"wider only", {1, 1, 10, 10}, {3, 3, 23, 10}, SDL_FLIP_NONE, PLAIN, false},
    {"a little wider", {0, 0, 16, 12}, {3, 3, 17, 12}, SDL_FLIP_NONE, PLAIN, false},
    {"a little wider, slice", {0, 1, 15, 11}, {3, 3, 16, 11}, SDL_FLIP_NONE, PLAIN, false},
    {"stretched and tinted", {0, 0, 16, 12}, {2, 1, 37, 26}, SDL_FLIP_NONE, BOTH, false},
    {"mirrored", {0, 0, 16, 12}, {5, 3, 16, 12}, SDL_FLIP_HORIZONTAL, PLAIN, false},
    {"upside down", {2, 1, 13, 10}, {5, 3, 13, 10}, SDL_FLIP_VERTICAL, PLAIN, false},
    {"turned over", {0, 0, 16, 12}, {5, 3, 16, 12}, SDL_FLIP_HORIZONTAL | SDL_FLIP_VERTICAL, FADED, false},
    {"mirrored and stretched", {0, 0, 16, 12}, {2, 1, 37, 26}, SDL_FLIP_HORIZONTAL, PLAIN, false},
    {"mirrored, shrunk, tinted", {1, 0, 15, 12}, {2, 1, 11, 7}, SDL_FLIP_HORIZONTAL, BOTH, false},
    {"past the edges", {0, 0, 16, 12}, {-4, 20, 16, 12}, SDL_FLIP_NONE, PLAIN, false},
    {"past the edges, tinted", {0, 0, 16, 12}, {33, -5, 16, 12}, SDL_FLIP_NONE, TINT, false},
    {"opaque", {0, 0, 16, 12}, {5, 3, 16, 12}, SDL_FLIP_NONE, PLAIN, true},
    {"opaque tinted", {0, 0, 16, 12}, {5, 3, 16, 12}, SDL_FLIP_NONE, TINT, true},
    {"opaque stretched", {0, 0, 16, 12}, {2, 1, 37, 26}, SDL_FLIP_NONE, PLAIN, true},
    {"opaque shrunk and tinted", {0, 0, 16, 12}, {2, 1, 7, 5}, SDL_FLIP_NONE, TINT, true},
    {"opaque mirrored and stretched", {0, 0, 16, 12}, {2, 1, 37, 26}, SDL_FLIP_HORIZONTAL, PLAIN, true},
    {"opaque upside down, tinted", {0, 0, 16, 12}, {2, 1, 30, 20}, SDL_FLIP_VERTICAL, TINT, true},
};

class SoftwareBlitTest : public ::testing::TestWithParam<Case> {};

// The copy gives SDL's own pixels for each case, to the bit.
TEST_P(SoftwareBlitTest, CopiesToTheSamePixelsAsTheSoftwareRenderer) {
    const Case& c = GetParam();
    std::mt19937 random(11);
    Picture picture(16, 12), before(W, H), theirs(W, H), ours(W, H), part(W, H);
    // The overwriting cases get an opaque picture, the blending ones a mix of alphas.
    picture.Fill(random, c.overwrite);
    before.Fill(random, false);
    // Without this SDL would blend the random pixels onto the new surfaces by their alpha, and the
    // three targets would not hold the same pixels as the one they are filled from.
    SDL_SetSurfaceBlendMode(before.surface, SDL_BLENDMODE_NONE);
    for (Picture* p : {&theirs, &ours, &part}) SDL_BlitSurface(before.surface, nullptr, p->surface, nullptr);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(theirs.surface);
    ASSERT_NE(renderer, nullptr);
    SDL_Texture* texture = SoftwareBlit::CreateTexture(renderer, picture.surface);
    ASSERT_NE(texture, nullptr);

    // SDL takes the blend mode and tint from the texture, while the engine's copy gets them in its
    // own description below. Both must say the same for the comparison to mean anything.
    SDL_SetTextureBlendMode(texture, c.overwrite ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(texture, c.mod.r, c.mod.g, c.mod.b);
    SDL_SetTextureAlphaMod(texture, c.mod.a);
    SDL_RenderCopyEx(renderer, texture, &c.src, &c.dst, 0, nullptr, static_cast<SDL_RendererFlip>(c.flip));
    // SDL may hold back drawing commands; the flush brings them onto the surface before its pixels
    // are read directly.
    SDL_RenderFlush(renderer);

    const SoftwareBlit::Copy copy{c.src, c.dst, c.flip, c.mod, c.overwrite};
    // The same texture is read here, onto a surface that SDL's renderer has not touched.
    ASSERT_TRUE(SoftwareBlit::Draw(texture, copy, ours.surface, {0, 0, W, H}));
    EXPECT_EQ(ours.Differences(theirs), 0);

    // Drawn only inside a part of the target: the whole copy's pixels there, nothing outside.
    const SDL_Rect clip{9, 6, 13, 11};
    SoftwareBlit::Draw(texture, copy, part.surface, clip);
    int wrong = 0;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const SDL_Point p{x, y};
            // Inside the clip SDL's picture is the measure, outside it the pixels from before the
            // copy.
            wrong += part.At(x, y) != (SDL_PointInRect(&p, &clip) ? theirs : before).At(x, y);
        }
    EXPECT_EQ(wrong, 0);
    // The texture goes first, because destroying a renderer also frees the textures that belong to
    // it.
    SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(renderer);
}

// Pictures of other formats are made ARGB once, to the pixels SDL's own texture of them gives;
// SDL blends other formats by other arithmetic, a step of a channel apart at most.
TEST(SoftwareBlitTextureTest, MakesAnyPictureATextureItCanCopy) {
    for (Uint32 format : {SDL_PIXELFORMAT_RGB24, SDL_PIXELFORMAT_ABGR8888, SDL_PIXELFORMAT_ARGB8888}) {
        SCOPED_TRACE(SDL_GetPixelFormatName(format));
        std::mt19937 random(5);
        // Both targets start with the same cleared pixels, so differences come from the copies
        // alone.
        Picture argb(16, 12), theirs(W, H), ours(W, H);
        argb.Fill(random, false);
        // RGB24 has no room for alpha, so there the picture becomes opaque; the other two keep it.
        SDL_Surface* picture = SDL_ConvertSurfaceFormat(argb.surface, format, 0);
        ASSERT_NE(picture, nullptr);
        // Each target has its own renderer, and a texture belongs to the renderer it was made
        // with, so the picture is made into a texture twice.
        SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(theirs.surface);
        SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(ours.surface);
        SDL_Texture* static_ = SDL_CreateTextureFromSurface(sdl, picture);
        SDL_Texture* made = SoftwareBlit::CreateTexture(renderer, picture);
        ASSERT_TRUE(static_ && made);
        const SDL_Rect src{0, 0, 16, 12}, dst{4, 3, 16, 12};
        SDL_RenderCopy(sdl, static_, &src, &dst);
        SDL_RenderFlush(sdl);
        EXPECT_TRUE(SoftwareBlit::Draw(made, {src, dst}, ours.surface, {0, 0, W, H}));
        // Only the ARGB picture must match exactly; for the others one step in a channel is
        // allowed.
        EXPECT_LE(ours.Farthest(theirs), format == SDL_PIXELFORMAT_ARGB8888 ? 0 : 1);
        SDL_DestroyTexture(static_);
        SDL_DestroyTexture(made);
        SDL_DestroyRenderer(sdl);
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(picture);
    }
}

// Filtered scaling is SDL's to do; textures it did not make streaming on a software renderer
// cannot be read. Either way nothing is drawn and the caller copies through SDL.
TEST(SoftwareBlitTextureTest, LeavesWhatItCannotCopyToSdl) {
    Picture target(W, H), picture(16, 12);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target.surface);
    ASSERT_NE(renderer, nullptr);
    SDL_Texture* made = SoftwareBlit::CreateTexture(renderer, picture.surface);
    SDL_Texture* plain = SDL_CreateTextureFromSurface(renderer, picture.surface);
    // Filtering matters only when the size changes: the 16 × 12 copy at its own size is still
    // drawn, and the one widened to 20 is refused.
    SDL_SetTextureScaleMode(made, SDL_ScaleModeLinear);
    const SoftwareBlit::Copy unscaled{{0, 0, 16, 12}, {1, 1, 16, 12}}, scaled{{0, 0, 16, 12}, {1, 1, 20, 12}};
    const SDL_Rect all{0, 0, W, H};
    EXPECT_TRUE(SoftwareBlit::Draw(made, unscaled, target.surface, all));
    EXPECT_FALSE(SoftwareBlit::Draw(made, scaled, target.surface, all));
    // The same unscaled copy that worked above is refused here, so it is the way the texture was
    // made that decides.
    EXPECT_FALSE(SoftwareBlit::Draw(plain, unscaled, target.surface, all));
    SDL_DestroyTexture(made);
    SDL_DestroyTexture(plain);
    SDL_DestroyRenderer(renderer);
}

// GoogleTest wants names of letters, digits and underscores, so the rest is dropped: "tinted and
// faded" becomes "tintedandfaded". Case names must still differ after that, since each test needs
// its own name.
INSTANTIATE_TEST_SUITE_P(Cases, SoftwareBlitTest, ::testing::ValuesIn(CASES), [](const auto& info) {
    std::string name;
    for (const char* p = info.param.name; *p; ++p)
        if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
    return name;
});

}  // namespace
}  // namespace Vorlund::Engine
