#pragma once
#include <SDL2/SDL.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Vorlund::Engine {

// A share of a drawing: u across from its left, v down from its top, each 0..1.
struct DrawingPart {
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
    bool Contains(const DrawingPart& other) const;
    bool operator==(const DrawingPart&) const = default;
};

// Pictures by image name, loaded on first use from NAME.png in the sprites folder as
// textures of one renderer, with their sizes registered in the ImageRegistry. Without a
// PNG, NAME.svg is drawn at the size it is shown at (icons stay sharp on every screen).
// A name without a readable picture gives null, and whoever draws it draws a placeholder.
class TextureLibrary {
public:
    using Size = std::pair<int, int>;  // width, height in pixels
    using Part = DrawingPart;
    // A texture and the part of the drawing it holds.
    struct Shown {
        SDL_Texture* texture = nullptr;
        Part part;
    };

    static void SetRoot(std::filesystem::path folder);
    static const std::filesystem::path& Root();

    TextureLibrary() = default;
    ~TextureLibrary();
    TextureLibrary(const TextureLibrary&) = delete;
    TextureLibrary& operator=(const TextureLibrary&) = delete;

    // Forgets every texture (they belong to the renderer in use) and takes another renderer.
    void Use(SDL_Renderer* renderer);
    SDL_Texture* Find(std::string_view name);
    // The picture for showing at about width × height pixels, of which `visible` is on the
    // screen. A drawing is rendered at that size (rounded up to SIZE_STEP pixels) for the first
    // EXACT_SIZES sizes it is asked for, so a picture shown at its own size is a plain copy. A
    // drawing asked for at more sizes is being zoomed or tweened: it is then rendered at the
    // next of a few sizes per doubling (STEPS_PER_DOUBLING) and the copy scales it down a little,
    // instead of rendering it anew in every frame. Shown at one size for SETTLE_FRAMES, it is
    // rendered at that size again.
    // Of a drawing mostly off the screen only the visible part is rendered, widened by CLIP_MARGIN
    // of its size on each side and rounded out to CLIP_GRID pixels so that a small pan reuses it.
    // A new render of at least BACKGROUND_PIXELS goes to BackgroundWork when the drawing has a
    // render that covers the visible part: that one is shown, scaled, until the new one is ready.
    // Without one, or for smaller renders, the frame renders it (at most RENDERS_PER_FRAME new
    // sizes of drawings it already has a size of; the others scale their nearest size).
    // While the size a drawing is asked for keeps changing (within MOVING_FRAMES: a shrinking
    // pulse, a board's entrance growing to its resting size), a render it has that is at least as
    // big is scaled down instead of rendering the sizes on the way: a render ahead at the resting
    // size serves the whole entrance.
    // Headless screenshots start from an empty library, so their pixels never wait on a thread.
    Shown Find(std::string_view name, int width, int height, Part visible = {});
    static constexpr int SIZE_STEP = 4;
    static constexpr std::size_t EXACT_SIZES = 2;
    static constexpr int STEPS_PER_DOUBLING = 4;
    static constexpr std::uint64_t SETTLE_FRAMES = 30;
    static constexpr int RENDERS_PER_FRAME = 1;
    static constexpr std::uint64_t MOVING_FRAMES = 10;
    static constexpr float CLIP_SHARE = 0.6f;   // visible share of the area below which only it is rendered
    static constexpr float CLIP_MARGIN = 0.25f;
    static constexpr int CLIP_GRID = 64;
    static constexpr int BACKGROUND_PIXELS = 256 * 256;
    static constexpr std::size_t BACKGROUND_RENDERS = 2;  // at once, for the whole library
    // Renders of a drawing not drawn for KEEP_FRAMES (half a minute: a case played again finds
    // them) are dropped; its latest one stays.
    static constexpr std::uint64_t KEEP_FRAMES = 1800;
    void EndFrame();

    // Renders a drawing whole, in the background, at the size it will be asked for at about
    // width × height pixels, so that the frame which first shows it finds it ready. A frame that
    // asks for it before it has ended waits for it: what a frame shows never depends on how fast
    // the background was. A render ahead also serves requests up to SIZE_STEP off its size (a
    // predicted size may round the other way). Not shown for KEEP_FRAMES, it is dropped even when
    // it is the drawing's only render. False while PRELOADS renders ahead are under way (ask
    // again later); true once it is rendered, started, or has nothing to render (a PNG, a
    // drawing that does not open, no renderer).
    bool Preload(std::string_view name, int width, int height);
    static constexpr std::size_t PRELOADS = 2;  // renders ahead at once
    // Takes the renders ahead that have ended (made textures); true while any is still under way.
    bool CollectAhead();
    // A render's expected length, from its pixels: where jobs queue it runs only in an idle
    // moment that long.
    static constexpr double RASTER_MICROSECONDS_PER_PIXEL = 0.03;
    // Renders of drawings held now, finished or in the background (for tests and memory figures).
    std::size_t DrawingTextures() const;
    // Drawings rasterised inside a frame's Find, and Finds that waited for a render under way
    // (since the library began: for tests and benchmarks).
    std::size_t FrameRenders() const { return frameRenders_; }
    std::size_t FrameWaits() const { return frameWaits_; }
    // Until every background render has ended; their textures are taken on the drawings' next Find.
    void WaitForRenders() const;

    // The size the drawing is rendered at for a request of `wanted`, given the sizes it is
    // rendered at exactly and the aspect (height / width) of its first request.
    static Size RenderSize(Size wanted, const std::vector<Size>& exactSizes, float aspect);
    // Of a drawing rendered whole at `full` pixels, the area to render when `visible` is seen.
    static SDL_Rect ClipArea(Size full, Part visible);

    // The root frame of an SVG: its viewBox and its own width and height (the viewBox's without).
    struct SvgFrame {
        float x = 0, y = 0, w = 0, h = 0;
        float width = 0, height = 0;
        bool clippable = false;  // a part can be cut out by a viewBox of its own
    };

private:
    struct Raster;  // a render on its way in the background
    struct Render {
        Size size;       // asked for, of the whole drawing
        SDL_Rect area;   // the part rendered, in pixels of the whole at that size
        Part part;       // the same, as a share
        SDL_Texture* texture = nullptr;  // null: rendering it failed (or it is not ready)
        std::shared_ptr<Raster> raster;  // while it renders in the background
        std::uint64_t lastUsed = 0;
        bool ahead = false;  // rendered ahead of its showing, at a predicted size
        bool shown = false;
        bool Ready() const { return raster == nullptr; }
    };
    struct Drawing {
        bool svg = false;
        std::shared_ptr<const std::string> source;  // the SVG, read on the first render
        SvgFrame frame;
        std::vector<Size> exactSizes;  // rendered as asked for: the first ones and settled ones
        Size lastWanted{0, 0};
        std::uint64_t wantedSince = 0;
        float aspect = 1;
        std::vector<Render> renders;
    };

    SDL_Texture* Load(const std::string& name) const;
    bool ReadSource(const std::string& name, Drawing& drawing) const;
    void Collect(const std::string& name, Drawing& drawing);
    static void NoteSize(Drawing& drawing, Size size);  // among the exact sizes while they are few
    // The texture of a rendered surface (taken); null, with `error` logged, without one.
    SDL_Texture* Finish(SDL_Surface* surface, std::string_view error, const std::string& name, bool whole) const;
    // The new render, appended to the drawing's (iterators taken before it are stale).
    std::vector<Render>::iterator RenderNow(const std::string& name, Drawing& drawing, Size size, SDL_Rect area,
                                            Part part);
    void RenderInBackground(Drawing& drawing, Size size, SDL_Rect area, Part part, bool ahead = false);
    // The drawing by name, added unread on first use.
    std::pair<const std::string, Drawing>& Entry(std::string_view name);
    // `whole`: the picture's own size, registered for images sized by it.
    SDL_Texture* Upload(SDL_Surface* surface, const std::string& name, const std::filesystem::path& file,
                        bool whole) const;
    void Clear();

    SDL_Renderer* renderer_ = nullptr;
    std::map<std::string, SDL_Texture*, std::less<>> textures_;  // null: tried, no picture
    std::map<std::string, Drawing, std::less<>> drawings_;       // by name; svg false: a PNG
    std::uint64_t frame_ = 0;
    int renderedThisFrame_ = 0;
    std::size_t background_ = 0;  // renders in the background now, not counting those ahead
    std::size_t ahead_ = 0;       // renders ahead in the background now
    std::vector<std::string> aheadOf_;  // the drawings they are of
    std::size_t frameRenders_ = 0, frameWaits_ = 0;
};

}  // namespace Vorlund::Engine
