#pragma once
#include <SDL2/SDL.h>

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/Math.h"

namespace Vorlund::Engine {

// One frame's drawing as a GeometryBatch was asked for it: each draw with what it shows and
// the screen box it can touch. Compared with the frame before, it gives the part of the screen
// whose pixels can differ, so a software target that keeps its picture redraws only that part.
class DrawList {
public:
    enum class Op : Uint8 { TRIANGLE, QUAD, TEXTURED, ELLIPSE, LINE, POLYGON };
    struct Draw {
        Op op = Op::TRIANGLE;
        // Drawn clipped, its pixels inside the clip are exactly those of the whole draw. A scaled,
        // turned or triangulated copy samples its picture from where the clip starts: it is
        // redrawn whole or not at all.
        bool clipExact = true;
        SDL_Color color{};
        SDL_Texture* texture = nullptr;
        std::uintptr_t serial = 0;  // of the texture: a new one at a freed one's address differs
        Vector2 p[4]{};             // corners; the centre and the axes of an ellipse; a line's ends
        Vector2 uv[4]{};
        float width = 0;
        std::uint32_t first = 0, count = 0;  // a polygon's outline among Points()
        SDL_Rect box{};                      // in the viewport's pixels, widened past any rounding
    };

    void Clear();
    // `box` is worked out from the draw's points (and `outline` for a polygon).
    void Add(Draw draw, std::span<const Vector2> outline = {});
    const std::vector<Draw>& Draws() const { return draws_; }
    std::span<const Vector2> Outline(const Draw& draw) const;
    // Boxes around every draw that differs from `before`'s in place and content, within
    // `screen`: at most MAX_BOXES, nearby ones joined, each widened until no draw whose clipping
    // is not exact reaches partly into it. None when nothing differs.
    // The whole screen once the boxes cover MOSTLY_CHANGED percent of it.
    static constexpr std::size_t MAX_BOXES = 4;
    static constexpr long MOSTLY_CHANGED = 75;
    // How far ahead the frames are searched for where they meet again after they part.
    static constexpr std::size_t LOOK_AHEAD = 48;
    std::vector<SDL_Rect> Changed(const DrawList& before, SDL_Rect screen) const;

private:
    bool Same(const Draw& a, const DrawList& other, const Draw& b) const;

    std::vector<Draw> draws_;
    std::vector<Vector2> points_;
};

}  // namespace Vorlund::Engine
