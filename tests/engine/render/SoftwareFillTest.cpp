#include "engine/render/SoftwareFill.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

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

// Pixels are filled where their centres lie inside the outline, whichever way round it runs.
TEST(SoftwareFillTest, AConvexOutlineTakesThePixelsWhoseCentresItHolds) {
    const SDL_Color ink{200, 10, 10, 255};
    struct Case {
        const char* what;
        std::vector<Vector2> outline;
        SDL_Rect filled;  // the pixels that must change, and only those
    } cases[] = {
        {"on pixel edges", {{1, 1}, {4, 1}, {4, 3}, {1, 3}}, {1, 1, 3, 2}},
        {"the other way round", {{1, 3}, {4, 3}, {4, 1}, {1, 1}}, {1, 1, 3, 2}},
        {"edges short of the centres", {{1.6f, 1.6f}, {4.4f, 1.6f}, {4.4f, 3.4f}, {1.6f, 3.4f}}, {2, 2, 2, 1}},
        {"past the picture", {{-10, -10}, {100, -10}, {100, 2}, {-10, 2}}, {0, 0, 37, 2}},
        {"not a number", {{1, 1}, {NAN, 1}, {4, 3}}, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Picture picture;
        SDL_FillRect(picture.surface, nullptr, 0);
        SoftwareFill::Convex(picture.surface, {0, 0, 37, 23}, c.outline, ink);
        int wrong = 0;
        for (int y = 0; y < 23; ++y)
            for (int x = 0; x < 37; ++x) {
                const SDL_Point p{x, y};
                wrong += (picture.At(x, y) != 0) != SDL_PointInRect(&p, &c.filled);
            }
        EXPECT_EQ(wrong, 0);
    }
}

// A translucent shape cut into triangles, or drawn in parts of the picture one after another as
// a partial redraw does, blends each pixel once: the same picture as the shape filled whole.
TEST(SoftwareFillTest, PiecesOfAShapeMeetWithoutSeamsOrOverlaps) {
    const SDL_Color ink{30, 200, 90, 120};
    const std::vector<Vector2> whole{{2.3f, 1.2f}, {30.7f, 4.9f}, {33.1f, 20.6f}, {5.4f, 18.8f}};
    Picture expected, triangles, parts;
    SDL_FillRect(expected.surface, nullptr, 0xff808080u);
    SDL_FillRect(triangles.surface, nullptr, 0xff808080u);
    SDL_FillRect(parts.surface, nullptr, 0xff808080u);
    SoftwareFill::Convex(expected.surface, {0, 0, 37, 23}, whole, ink);
    // Two fans' worth: cut along either diagonal.
    SoftwareFill::Convex(triangles.surface, {0, 0, 37, 23}, std::vector<Vector2>{whole[0], whole[1], whole[2]}, ink);
    SoftwareFill::Convex(triangles.surface, {0, 0, 37, 23}, std::vector<Vector2>{whole[2], whole[3], whole[0]}, ink);
    for (const SDL_Rect& part : {SDL_Rect{0, 0, 17, 11}, SDL_Rect{17, 0, 20, 11}, SDL_Rect{0, 11, 17, 12}, SDL_Rect{17, 11, 20, 12}})
        SoftwareFill::Convex(parts.surface, part, whole, ink);
    int seams = 0, cuts = 0;
    for (int y = 0; y < 23; ++y)
        for (int x = 0; x < 37; ++x) {
            seams += triangles.At(x, y) != expected.At(x, y);
            cuts += parts.At(x, y) != expected.At(x, y);
        }
    EXPECT_EQ(seams, 0);
    EXPECT_EQ(cuts, 0);
}

}  // namespace
}  // namespace Vorlund::Engine
