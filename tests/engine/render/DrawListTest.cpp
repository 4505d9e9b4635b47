/*
 * Checks how two recorded draw lists are compared to find the parts of the screen that need
 * drawing again. Each case fills one list with the earlier draws and one with the later, asks the
 * later for its changes against the earlier, and looks at the boxes that come back. The boxes must
 * cover what differs, stay on the screen and stay small.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/DrawList.h"

using namespace Vorlund::Engine;

namespace {

constexpr SDL_Rect SCREEN{0, 0, 720, 1280};

DrawList::Draw Rect(float x, float y, float w, float h, SDL_Color color = {10, 20, 30, 255}) {
    return {.op = DrawList::Op::QUAD, .color = color, .p = {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}}};
}

// Same serial on each call, so two of these with equal places compare as equal until a test
// changes the serial by hand.
DrawList::Draw Scaled(float x, float y, float w, float h) {
    DrawList::Draw d = Rect(x, y, w, h, {255, 255, 255, 255});
    d.op = DrawList::Op::TEXTURED;
    d.clipExact = false;
    d.serial = 7;
    return d;
}

bool Covers(const SDL_Rect& outer, const SDL_Rect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

struct Case {
    std::string name;
    std::vector<DrawList::Draw> before, now;
    std::size_t boxes;            // how many boxes come out
    std::vector<SDL_Rect> inside; // each must lie inside one of them
};

TEST(DrawListTest, ChangedCoversWhatDiffersAndOnlyThat) {
    const DrawList::Draw back = Rect(0, 0, 720, 1280), figure = Rect(100, 100, 20, 40);
    DrawList::Draw retextured = Scaled(400, 400, 50, 50);
    // Place, colour and flags stay those of the plain scaled draw; the serial alone, 8 against 7,
    // makes the difference.
    retextured.serial = 8;
    // A moved figure needs both its places: columns 100..120 before and 104..124 now give one part
    // 24 wide. The scaled copy did not change itself, but the figure moved across it, so its whole
    // 200 × 200 must be covered.
    const std::vector<Case> cases = {
        {"nothing changed", {back, figure}, {back, figure}, 0, {}},
        {"a figure moved: where it was and where it is",
         {back, figure},
         {back, Rect(104, 100, 20, 40)},
         1,
         {{100, 100, 24, 40}}},
        {"a figure came", {back}, {back, figure}, 1, {{100, 100, 20, 40}}},
        {"a figure went", {back, figure}, {back}, 1, {{100, 100, 20, 40}}},
        {"only its colour changed", {back, figure}, {back, Rect(100, 100, 20, 40, {1, 2, 3, 255})}, 1, {{100, 100, 20, 40}}},
        {"another texture in the same place", {back, Scaled(400, 400, 50, 50)}, {back, retextured}, 1, {{400, 400, 50, 50}}},
        {"two changes far apart stay apart",
         {back, figure, Rect(600, 1200, 10, 10)},
         {back, Rect(101, 100, 20, 40), Rect(600, 1201, 10, 10)},
         2,
         {{100, 100, 21, 40}, {600, 1200, 10, 11}}},
        {"a scaled copy reached partly is taken whole",
         {back, Scaled(90, 90, 200, 200), figure},
         {back, Scaled(90, 90, 200, 200), Rect(100, 60, 20, 40)},
         1,
         {{90, 90, 200, 200}, {100, 60, 20, 80}}},
        {"off the screen is cut away", {back, Rect(-50, -50, 60, 60)}, {back, Rect(-52, -50, 60, 60)}, 1, {{0, 0, 8, 10}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DrawList before, now;
        for (const auto& d : c.before) before.Add(d);
        for (const auto& d : c.now) now.Add(d);
        const std::vector<SDL_Rect> boxes = now.Changed(before, SCREEN);
        // A wrong number of boxes ends the whole test here, so later cases do not run.
        ASSERT_EQ(boxes.size(), c.boxes);
        for (const SDL_Rect& box : boxes) {
            EXPECT_TRUE(Covers(SCREEN, box));
            EXPECT_LT(box.w * box.h, 720 * 1280 / 4) << "more than the change";
        }
        // A part counts only if a single box holds it whole; two boxes that share it between them
        // do not.
        for (const SDL_Rect& part : c.inside) {
            bool covered = false;
            for (const SDL_Rect& box : boxes) covered = covered || Covers(box, part);
            EXPECT_TRUE(covered) << part.x << "," << part.y << " " << part.w << "x" << part.h;
        }
    }
}

TEST(DrawListTest, PolygonsCompareTheirOutlines) {
    // The outlines differ by one pixel in one corner, and the points travel beside the draw, not
    // in it.
    const std::vector<Vector2> a = {{10, 10}, {50, 10}, {30, 40}}, b = {{10, 10}, {50, 10}, {30, 41}};
    DrawList before, same, moved;
    before.Add({.op = DrawList::Op::POLYGON}, a);
    same.Add({.op = DrawList::Op::POLYGON}, a);
    moved.Add({.op = DrawList::Op::POLYGON}, b);
    EXPECT_TRUE(same.Changed(before, SCREEN).empty());
    EXPECT_EQ(moved.Changed(before, SCREEN).size(), 1u);
}

}  // namespace
