#pragma once
#include <SDL2/SDL.h>

#include <cstdint>
#include <map>
#include <tuple>
#include <vector>

namespace Vorlund::Engine {

// How a rounded rectangle looks in target pixels. A body has a fill and an inner outline
// with sharp, anti-aliased borders; a shadow (blur > 0) is one colour fading out softly.
struct ShapeStyle {
    int radius = 0;
    int outline = 0;
    int blur = 0;
    SDL_Color fill{255, 255, 255, 255};
    SDL_Color line{0, 0, 0, 255};

    bool IsShadow() const { return blur > 0; }
};

// The corners and sides of a rounded rectangle: a square picture of 2 * half + 1 pixels
// whose middle row and column are the straight sides, drawn as nine slices so that any
// size, and any scale a tween passes through, uses the same small picture.
// The middle row and column are kept as colours too: a side is the same in every row (or
// column) along it, so it can be filled a line at a time instead of stretched.
struct ShapeTile {
    SDL_Texture* texture = nullptr;
    int half = 0;    // pixels from the picture's border to its middle row
    int extent = 0;  // pixels the picture reaches beyond the rectangle's edge (soft border)
    std::vector<SDL_Color> middleRow, middleColumn;  // left to right, top down
    int Side() const { return 2 * half + 1; }
};

// Shape tiles rendered once per style as textures of one renderer; the colour is drawn in,
// so copies stay on the software renderer's fast path. Tiles unused for a few seconds go.
class ShapeCache {
public:
    static constexpr std::uint64_t KEEP_FRAMES = 180;
    static constexpr int MAX_RADIUS = 256;

    ShapeCache() = default;
    ~ShapeCache();
    ShapeCache(const ShapeCache&) = delete;
    ShapeCache& operator=(const ShapeCache&) = delete;

    void Use(SDL_Renderer* renderer);
    // Null when there is no renderer or the texture could not be made.
    const ShapeTile* Find(const ShapeStyle& style);
    void EndFrame();
    std::size_t Count() const { return tiles_.size(); }

private:
    using Key = std::tuple<int, int, int, Uint32, Uint32>;
    struct Entry {
        ShapeTile tile;
        std::uint64_t lastUsed = 0;
    };
    ShapeTile Render(const ShapeStyle& style) const;
    void Clear();

    SDL_Renderer* renderer_ = nullptr;
    std::map<Key, Entry> tiles_;
    std::uint64_t frame_ = 0;
};

}  // namespace Vorlund::Engine
