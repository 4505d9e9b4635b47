#include "engine/render/SoftwareFill.h"

#include <gtest/gtest.h>

#include <random>

namespace Vorlund::Engine {
namespace {

struct Picture {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 37, 23, 32, SDL_PIXELFORMAT_ARGB8888);
    ~Picture() { SDL_FreeSurface(surface); }
    Uint32& At(int x, int y) { return static_cast<Uint32*>(surface->pixels)[y * surface->pitch / 4 + x]; }
};

// Blends the colour over `rect` of both pictures, with SDL's renderer into `theirs`, and counts
// the pixels that came out different.
int Differences(Picture& theirs, Picture& ours, SDL_Rect rect, SDL_Color c) {
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(theirs.surface);
    if (!renderer) return -1;
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
    SDL_RenderFillRect(renderer, &rect);
    SDL_RenderFlush(renderer);
    SDL_DestroyRenderer(renderer);
    SoftwareFill::Blend(ours.surface, rect, c);
    int different = 0;
    for (int y = 0; y < 23; ++y)
        for (int x = 0; x < 37; ++x) different += theirs.At(x, y) != ours.At(x, y);
    return different;
}

// The fill gives SDL's own pixels, over any picture, for any colour, cut where the picture ends.
TEST(SoftwareFillTest, BlendsToTheSamePixelsAsTheRenderersFill) {
    const SDL_Color colours[] = {{0, 0, 0, 128}, {0, 0, 0, 1}, {255, 255, 255, 254}, {12, 200, 99, 77}, {255, 0, 128, 200}};
    const SDL_Rect rects[] = {{3, 2, 20, 10}, {-5, -5, 100, 100}, {30, 20, 50, 50}};
    std::mt19937 random(7);
    for (const SDL_Color& c : colours)
        for (const SDL_Rect& rect : rects) {
            SCOPED_TRACE(testing::Message() << "alpha " << int(c.a) << " at " << rect.x << "," << rect.y);
            Picture theirs, ours;
            for (int y = 0; y < 23; ++y)
                for (int x = 0; x < 37; ++x) theirs.At(x, y) = ours.At(x, y) = static_cast<Uint32>(random());
            EXPECT_EQ(Differences(theirs, ours, rect, c), 0);
        }
}

// Every strength, over the darkest, the brightest and random pixels: the wide path's division
// and its lanes against SDL's arithmetic, rows long enough for its fours and the single pixels after.
TEST(SoftwareFillTest, EveryAlphaOverEveryKindOfPixel) {
    std::mt19937 random(11);
    for (int alpha = 0; alpha < 256; ++alpha) {
        SCOPED_TRACE(testing::Message() << "alpha " << alpha);
        Picture theirs, ours;
        for (int y = 0; y < 23; ++y)
            for (int x = 0; x < 37; ++x)
                theirs.At(x, y) = ours.At(x, y) = y == 0 ? 0u : y == 1 ? 0xffffffffu : static_cast<Uint32>(random());
        const SDL_Color c{static_cast<Uint8>(random()), static_cast<Uint8>(random()), static_cast<Uint8>(random()),
                          static_cast<Uint8>(alpha)};
        EXPECT_EQ(Differences(theirs, ours, {0, 0, 37, 23}, c), 0);
    }
}

}  // namespace
}  // namespace Vorlund::Engine
