#include "engine/render/DrawList.h"

#include <algorithm>
#include <cmath>

namespace Vorlund::Engine {

namespace {

// Pixels a box reaches past its draw's points: edges rounded to whole pixels, and rasterising
// that takes a pixel whose centre is on the edge.
constexpr float MARGIN = 2;

bool SameColor(SDL_Color a, SDL_Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

bool SamePoint(Vector2 a, Vector2 b) { return a.x == b.x && a.y == b.y; }

SDL_Rect Union(const SDL_Rect& a, const SDL_Rect& b) {
    if (SDL_RectEmpty(&a)) return b;
    if (SDL_RectEmpty(&b)) return a;
    SDL_Rect both;
    SDL_UnionRect(&a, &b, &both);
    return both;
}

bool Contains(const SDL_Rect& outer, const SDL_Rect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

SDL_Rect Within(const SDL_Rect& box, const SDL_Rect& screen) {
    SDL_Rect cut{};
    return SDL_IntersectRect(&box, &screen, &cut) ? cut : SDL_Rect{};
}

long Area(const SDL_Rect& r) { return static_cast<long>(r.w) * r.h; }

// Pixels two boxes drawn as one would draw beyond the two drawn apart.
long Waste(const SDL_Rect& a, const SDL_Rect& b) { return Area(Union(a, b)) - Area(a) - Area(b); }

// Boxes joined when one box would draw at most this many pixels more than the two: a change
// drawn in many small pieces costs more for each piece than for the pixels between them.
constexpr long JOIN_WASTE = 64 * 64;

// Adds the box, joining it with those it overlaps or lies close to; beyond MAX_BOXES, the two
// that waste the least drawn as one.
void Take(std::vector<SDL_Rect>& boxes, SDL_Rect box, std::size_t most) {
    if (SDL_RectEmpty(&box)) return;
    for (std::size_t i = 0; i < boxes.size();) {
        if (SDL_HasIntersection(&boxes[i], &box) || Waste(boxes[i], box) <= JOIN_WASTE) {
            box = Union(boxes[i], box);
            boxes.erase(boxes.begin() + static_cast<long>(i));
            i = 0;
        } else {
            ++i;
        }
    }
    boxes.push_back(box);
    while (boxes.size() > most) {
        std::size_t a = 0, b = 1;
        for (std::size_t i = 0; i < boxes.size(); ++i)
            for (std::size_t j = i + 1; j < boxes.size(); ++j)
                if (Waste(boxes[i], boxes[j]) < Waste(boxes[a], boxes[b])) a = i, b = j;
        SDL_Rect both = Union(boxes[a], boxes[b]);
        boxes.erase(boxes.begin() + static_cast<long>(b));
        boxes.erase(boxes.begin() + static_cast<long>(a));
        Take(boxes, both, most);
    }
}

}  // namespace

void DrawList::Clear() {
    draws_.clear();
    points_.clear();
}

void DrawList::Add(Draw draw, std::span<const Vector2> outline) {
    float x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
    auto take = [&](Vector2 p, float reach) {
        x0 = std::min(x0, p.x - reach), x1 = std::max(x1, p.x + reach);
        y0 = std::min(y0, p.y - reach), y1 = std::max(y1, p.y + reach);
    };
    switch (draw.op) {
        case Op::TRIANGLE:
            for (int i = 0; i < 3; ++i) take(draw.p[i], 0);
            break;
        case Op::QUAD:
        case Op::TEXTURED:
            for (const Vector2& p : draw.p) take(p, 0);
            break;
        case Op::ELLIPSE: {
            const Vector2 reach{std::fabs(draw.p[1].x) + std::fabs(draw.p[2].x), std::fabs(draw.p[1].y) + std::fabs(draw.p[2].y)};
            take(draw.p[0] - reach, 0);
            take(draw.p[0] + reach, 0);
            break;
        }
        case Op::LINE:
            take(draw.p[0], draw.width * 0.5f);
            take(draw.p[1], draw.width * 0.5f);
            break;
        case Op::POLYGON:
            draw.first = static_cast<std::uint32_t>(points_.size());
            draw.count = static_cast<std::uint32_t>(outline.size());
            points_.insert(points_.end(), outline.begin(), outline.end());
            for (const Vector2& p : outline) take(p, 0);
            break;
    }
    // Far off the screen, or not a number: a box the screen cuts down.
    constexpr float FAR = 1 << 24;
    x0 = std::clamp(std::floor(x0 - MARGIN), -FAR, FAR), y0 = std::clamp(std::floor(y0 - MARGIN), -FAR, FAR);
    x1 = std::clamp(std::ceil(x1 + MARGIN), -FAR, FAR), y1 = std::clamp(std::ceil(y1 + MARGIN), -FAR, FAR);
    draw.box = x1 > x0 && y1 > y0 ? SDL_Rect{static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(x1 - x0),
                                             static_cast<int>(y1 - y0)}
                                  : SDL_Rect{};
    draws_.push_back(draw);
}

std::span<const Vector2> DrawList::Outline(const Draw& draw) const {
    return std::span<const Vector2>(points_).subspan(draw.first, draw.count);
}

bool DrawList::Same(const Draw& a, const DrawList& other, const Draw& b) const {
    if (a.op != b.op || a.clipExact != b.clipExact || !SameColor(a.color, b.color) || a.texture != b.texture ||
        a.serial != b.serial || a.width != b.width || a.count != b.count)
        return false;
    for (int i = 0; i < 4; ++i)
        if (!SamePoint(a.p[i], b.p[i]) || !SamePoint(a.uv[i], b.uv[i])) return false;
    std::span<const Vector2> mine = Outline(a), theirs = other.Outline(b);
    return std::equal(mine.begin(), mine.end(), theirs.begin(), theirs.end(), SamePoint);
}

std::vector<SDL_Rect> DrawList::Changed(const DrawList& before, SDL_Rect screen) const {
    const std::vector<Draw>& now = draws_;
    const std::vector<Draw>& then = before.draws_;
    std::vector<SDL_Rect> boxes;
    const long most = Area(screen) * MOSTLY_CHANGED / 100;
    auto changed = [&](const Draw& draw) {
        Take(boxes, Within(draw.box, screen), MAX_BOXES);
        long area = 0;
        for (const SDL_Rect& box : boxes) area += Area(box);
        return area >= most;
    };
    // Both frames walked side by side. Where they part, the nearest place where they meet again
    // decides what came or went (a figure's part shown, a line more in a panel's side); without
    // one near, the draw changed in place.
    std::size_t i = 0, j = 0;
    while (i < now.size() && j < then.size()) {
        if (Same(now[i], before, then[j])) {
            ++i, ++j;
            continue;
        }
        std::size_t came = 0, went = 0;
        for (std::size_t k = 1; k <= LOOK_AHEAD && came == 0 && went == 0; ++k) {
            if (i + k < now.size() && Same(now[i + k], before, then[j])) came = k;
            else if (j + k < then.size() && Same(now[i], before, then[j + k])) went = k;
        }
        if (came == 0 && went == 0) came = went = 1;
        for (; came > 0; --came, ++i)
            if (changed(now[i])) return {screen};
        for (; went > 0; --went, ++j)
            if (changed(then[j])) return {screen};
    }
    for (; i < now.size(); ++i)
        if (changed(now[i])) return {screen};
    for (; j < then.size(); ++j)
        if (changed(then[j])) return {screen};
    // A draw drawn only partly inside a box must clip exactly; the others are taken in whole.
    for (bool grew = !boxes.empty(); grew;) {
        grew = false;
        for (std::size_t b = 0; b < boxes.size() && !grew; ++b)
            for (const Draw& draw : now) {
                if (draw.clipExact) continue;
                const SDL_Rect box = Within(draw.box, screen);
                if (SDL_HasIntersection(&box, &boxes[b]) && !Contains(boxes[b], box)) {
                    SDL_Rect wider = Union(boxes[b], box);
                    boxes.erase(boxes.begin() + static_cast<long>(b));
                    Take(boxes, wider, MAX_BOXES);
                    grew = true;
                    break;
                }
            }
    }
    return boxes;
}

}  // namespace Vorlund::Engine
