#pragma once
#include <SDL2/SDL.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Vorlund::Engine {

// Pictures by image name, loaded on first use from NAME.png in the sprites folder as
// textures of one renderer, with their sizes registered in the ImageRegistry. Without a
// PNG, NAME.svg is drawn at the size it is shown at (icons stay sharp on every screen).
// A name without a readable picture gives null, and whoever draws it draws a placeholder.
class TextureLibrary {
public:
    using Size = std::pair<int, int>;  // width, height in pixels

    static void SetRoot(std::filesystem::path folder);
    static const std::filesystem::path& Root();

    TextureLibrary() = default;
    ~TextureLibrary();
    TextureLibrary(const TextureLibrary&) = delete;
    TextureLibrary& operator=(const TextureLibrary&) = delete;

    // Forgets every texture (they belong to the renderer in use) and takes another renderer.
    void Use(SDL_Renderer* renderer);
    SDL_Texture* Find(std::string_view name);
    // The picture for showing at about width × height pixels. A drawing is rendered at that
    // size (rounded up to SIZE_STEP pixels) for the first EXACT_SIZES sizes it is asked for,
    // so a picture shown at its own size is a plain copy. A drawing asked for at more sizes is
    // being zoomed or tweened: it is then rendered at the next of a few sizes per doubling
    // (STEPS_PER_DOUBLING) and the copy scales it down a little, instead of rendering it anew
    // in every frame. Shown at one size for SETTLE_FRAMES, it is rendered at that size again.
    SDL_Texture* Find(std::string_view name, int width, int height);
    static constexpr int SIZE_STEP = 4;
    static constexpr std::size_t EXACT_SIZES = 2;
    static constexpr int STEPS_PER_DOUBLING = 4;
    static constexpr std::uint64_t SETTLE_FRAMES = 30;
    // A frame renders at most this many new sizes of drawings it already has a size of;
    // the others scale their nearest size until a later frame renders theirs.
    static constexpr int RENDERS_PER_FRAME = 1;
    // Sizes of a drawing not drawn for KEEP_FRAMES (half a minute: a case played again finds
    // them) are dropped; its latest one stays.
    static constexpr std::uint64_t KEEP_FRAMES = 1800;
    void EndFrame();
    // Rendered sizes of drawings held now (for tests and memory figures).
    std::size_t DrawingTextures() const;

    // The size the drawing is rendered at for a request of `wanted`, given the sizes it is
    // rendered at exactly and the aspect (height / width) of its first request.
    static Size RenderSize(Size wanted, const std::vector<Size>& exactSizes, float aspect);

private:
    struct Sized {
        SDL_Texture* texture = nullptr;  // null: rendering it failed
        std::uint64_t lastUsed = 0;
    };
    struct Drawing {
        bool svg = false;
        std::vector<Size> exactSizes;  // rendered as asked for: the first ones and settled ones
        Size lastWanted{0, 0};
        std::uint64_t wantedSince = 0;
        float aspect = 1;
        std::map<Size, Sized> sizes;
    };

    SDL_Texture* Load(const std::string& name) const;
    SDL_Texture* LoadDrawing(const std::string& name, int width, int height) const;
    SDL_Texture* Upload(SDL_Surface* surface, const std::string& name, const std::filesystem::path& file) const;
    void Clear();

    SDL_Renderer* renderer_ = nullptr;
    std::map<std::string, SDL_Texture*, std::less<>> textures_;  // null: tried, no picture
    std::map<std::string, Drawing, std::less<>> drawings_;       // by name; svg false: a PNG
    std::uint64_t frame_ = 0;
    int renderedThisFrame_ = 0;
};

}  // namespace Vorlund::Engine
