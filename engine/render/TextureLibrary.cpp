/*
 * Turns named PNG pictures and SVG drawings into textures of one renderer. A picture is loaded
 * once per name, while a drawing is rasterised for the sizes and visible parts asked for, at once
 * or through BackgroundWork. Background jobs make only surfaces; Collect turns them into textures
 * when Find or Preload next comes by. EndFrame has to be called once a frame, since its counter
 * decides when a size has settled, how many renders a frame may do and which ones are old enough
 * to drop.
 */
#include "engine/render/TextureLibrary.h"

#include <SDL2/SDL_image.h>

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <regex>

#include "engine/core/Log.h"
#include "engine/platform/BackgroundWork.h"
#include "engine/platform/ResourceFolder.h"
#include "engine/render/SoftwareBlit.h"
#include "engine/render/TextureFacts.h"
#include "engine/visual/ImageRegistry.h"

// Drawings rendered at the size shown came with SDL_image 2.6.
#ifdef SDL_IMAGE_VERSION_ATLEAST
#if SDL_IMAGE_VERSION_ATLEAST(2, 6, 0)
#define TOLLYBROOK_SIZED_SVG 1
#endif
#endif

namespace fs = std::filesystem;

namespace Vorlund::Engine {

// What a background render hands over: the surface, once its task has ended.
struct TextureLibrary::Raster {
    BackgroundWork::Task task;
    SDL_Surface* surface = nullptr;
    std::string error;  // without a surface: why, as the rendering thread heard it
    // Frees a surface that was not collected. Collect takes the pointer out first, so a surface
    // handed on is not freed twice. The job shares ownership, so this may run long after the
    // library has let go.
    ~Raster() {
        if (surface) SDL_FreeSurface(surface);
    }
};

namespace {

fs::path& RootPath() {
    static fs::path root = ResourceFolder::Root() / "sprites";
    return root;
}

// A length of the root element in user units or pixels; 0 for others (%, mm: not cut out).
float Length(const std::string& tag, const char* attribute) {
    // The whitespace before the name keeps "width" from matching inside "stroke-width". A value of
    // 200px gives 200, while 100% does not match and gives 0.
    std::smatch found;
    if (!std::regex_search(tag, found, std::regex(std::string(R"re(\s)re") + attribute + R"re(="\s*([0-9.eE+-]+)\s*(px)?\s*")re")))
        return 0;
    return std::strtof(found[1].str().c_str(), nullptr);
}

// Reads size and viewBox from the opening svg tag, each standing in for the other when it is
// missing. A 200 by 100 picture with a box of 400 by 200 is clippable, as both have the ratio 2;
// with a box of 400 by 300 it is not. Text without such a tag gives a default frame.
TextureLibrary::SvgFrame ReadFrame(const std::string& svg) {
    TextureLibrary::SvgFrame frame;
    const std::size_t open = svg.find("<svg");
    const std::size_t close = open == std::string::npos ? open : svg.find('>', open);
    if (close == std::string::npos) return frame;
    const std::string tag = svg.substr(open, close - open);
    frame.width = Length(tag, "width");
    frame.height = Length(tag, "height");
    std::smatch box;
    if (std::regex_search(tag, box, std::regex(R"re(\sviewBox="([^"]*)")re"))) {
        std::string numbers = box[1].str();
        // strtof skips spaces but stops at a comma, so "0,0,24,24" has to become "0 0 24 24"
        // first.
        std::replace(numbers.begin(), numbers.end(), ',', ' ');
        char* at = numbers.data();
        float* fields[] = {&frame.x, &frame.y, &frame.w, &frame.h};
        // Each call moves on to the end of the number it read. When numbers run out it yields 0,
        // and a box without width or height is then not clippable.
        for (float* field : fields) *field = std::strtof(at, &at);
    } else {
        frame.w = frame.width;
        frame.h = frame.height;
    }
    if (frame.width <= 0 || frame.height <= 0) {
        frame.width = frame.w;
        frame.height = frame.h;
    }
    // Cut out by a viewBox of its own only where the box fills the picture: no aspect fitting.
    frame.clippable = frame.w > 0 && frame.h > 0 && frame.width > 0 && frame.height > 0 &&
                      std::fabs(frame.width / frame.height - frame.w / frame.h) <= 1e-3f * frame.w / frame.h &&
                      tag.find("preserveAspectRatio") == std::string::npos;
    return frame;
}

// The rasteriser keeps the drawing's aspect: the pixels of the whole at a requested size.
float Scale(const TextureLibrary::SvgFrame& frame, TextureLibrary::Size size) {
    // The smaller ratio wins so that the whole drawing fits: 200 by 100 at a requested 300 by 300
    // gives min(1.5, 3) = 1.5. Width and height must not be 0, which clippable frames guarantee.
    return std::min(static_cast<float>(size.first) / frame.width, static_cast<float>(size.second) / frame.height);
}

// The pixels a render really covers: the 200 by 100 drawing at 300 by 300 comes out as 300 by 150.
// A frame that is not clippable keeps the requested size, so its area is the whole and CutOut is
// not reached.
TextureLibrary::Size WholeSize(const TextureLibrary::SvgFrame& frame, TextureLibrary::Size size) {
    if (!frame.clippable) return size;
    const float scale = Scale(frame, size);
    return {std::max(1, static_cast<int>(std::ceil(frame.width * scale))),
            std::max(1, static_cast<int>(std::ceil(frame.height * scale)))};
}

// The same drawing with its root framing only `area` of it rendered whole at `size`.
std::string CutOut(const std::string& svg, const TextureLibrary::SvgFrame& frame, TextureLibrary::Size size,
                   SDL_Rect area) {
    // With a scale of 1.5, a width of 200 and a viewBox 400 wide this is 0.75, so an area starting
    // at pixel 150 starts 200 units into the box.
    const float perUnit = Scale(frame, size) * frame.width / frame.w;  // pixels per user unit
    const std::size_t open = svg.find("<svg");
    const std::size_t close = svg.find('>', open);
    // The old attributes must go, since an XML element may not carry the same attribute twice.
    // preserveAspectRatio needs no removal: a frame whose tag has it is not clippable.
    std::string tag = std::regex_replace(svg.substr(open, close - open),
                                         std::regex(R"re(\s(viewBox|width|height)="[^"]*")re"), "");
    tag += fmt::format(R"re( width="{}" height="{}" viewBox="{} {} {} {}" preserveAspectRatio="none")re", area.w, area.h,
                       frame.x + area.x / perUnit, frame.y + area.y / perUnit, area.w / perUnit, area.h / perUnit);
    return svg.substr(0, open) + tag + svg.substr(close);
}

SDL_Surface* Rasterise(const std::string& svg, const TextureLibrary::SvgFrame& frame, TextureLibrary::Size size,
                       SDL_Rect area) {
    const TextureLibrary::Size whole = WholeSize(frame, size);
    const bool part = area.x != 0 || area.y != 0 || area.w != whole.first || area.h != whole.second;
    // The stream below reads this string in place without copying it, so the string has to live
    // until SDL_RWclose.
    const std::string cut = part ? CutOut(svg, frame, size, area) : std::string();
    const std::string& source = part ? cut : svg;
    SDL_RWops* memory = SDL_RWFromConstMem(source.data(), static_cast<int>(source.size()));
    if (!memory) return nullptr;
#ifdef TOLLYBROOK_SIZED_SVG
    SDL_Surface* surface = part ? IMG_LoadSizedSVG_RW(memory, area.w, area.h)
                                : IMG_LoadSizedSVG_RW(memory, size.first, size.second);
#else
    // Older SDL_image (some web ports) draws a drawing at its own size only.
    SDL_Surface* surface = IMG_LoadTyped_RW(memory, 0, "SVG");
#endif
    SDL_RWclose(memory);
    // In the target's own pixel format every later copy of it is a plain blend, not a conversion.
    if (surface && surface->format->format != SDL_PIXELFORMAT_ARGB8888) {
        SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
        // If the conversion fails, the surface stays in its first format and is still returned.
        if (converted) {
            SDL_FreeSurface(surface);
            surface = converted;
        }
    }
    return surface;
}

}  // namespace

// The folder is shared by all libraries. Names already looked up keep what was found for them
// until Clear, so the folder belongs set before the first Find.
void TextureLibrary::SetRoot(fs::path folder) { RootPath() = std::move(folder); }
const fs::path& TextureLibrary::Root() { return RootPath(); }

TextureLibrary::~TextureLibrary() { Clear(); }

void TextureLibrary::Use(SDL_Renderer* renderer) {
    if (renderer == renderer_) return;
    // Clears before the switch, because the textures belong to the old renderer, which must still
    // exist at this point. The same renderer given again keeps everything.
    Clear();
    renderer_ = renderer;
}

// Destroys every texture handed out so far, so pointers from an earlier Find must not be used
// afterwards.
void TextureLibrary::Clear() {
    for (auto& [name, texture] : textures_)
        if (texture) SDL_DestroyTexture(texture);
    textures_.clear();
    // A render still in the background ends on its own and frees what it made.
    for (auto& [name, drawing] : drawings_)
        for (Render& render : drawing.renders)
            if (render.texture) SDL_DestroyTexture(render.texture);
    drawings_.clear();
    // Renders still under way will not be collected any more, so nothing else would lower these
    // counts and their places would stay taken.
    background_ = 0;
    ahead_ = 0;
    aheadOf_.clear();
}

SDL_Texture* TextureLibrary::Find(std::string_view name) {
    if (name.empty() || !renderer_) return nullptr;
    auto it = textures_.find(name);
    if (it != textures_.end()) return it->second;
    std::string key(name);
    SDL_Texture* texture = Load(key);
    // A null from a failed load is stored too, so a missing picture is looked for and logged once,
    // not every frame.
    textures_.emplace(std::move(key), texture);
    return texture;
}

// Parts are fractions of the picture, worked out by dividing pixels. The slack keeps rounding in
// the last digits from making a fitting render look too small and causing another one.
bool DrawingPart::Contains(const DrawingPart& other) const {
    constexpr float SLACK = 1e-4f;
    return u0 <= other.u0 + SLACK && v0 <= other.v0 + SLACK && u1 >= other.u1 - SLACK && v1 >= other.v1 - SLACK;
}

// Bounds how many sizes a drawing is rendered at. Until EXACT_SIZES are known, the wanted size is
// only rounded up to SIZE_STEP; after that, unknown sizes go up to a coarser geometric step. An
// empty list therefore asks for the exact size, as Find does.
TextureLibrary::Size TextureLibrary::RenderSize(Size wanted, const std::vector<Size>& exactSizes, float aspect) {
    auto step = [](int v) { return std::max(SIZE_STEP, (v + SIZE_STEP - 1) / SIZE_STEP * SIZE_STEP); };
    Size exact{step(wanted.first), step(wanted.second)};
    if (exactSizes.size() < EXACT_SIZES || std::find(exactSizes.begin(), exactSizes.end(), exact) != exactSizes.end())
        return exact;
    // The next geometric step at or above the wanted width (or the height's share of it, if
    // the picture is shown squeezed), the drawing's own aspect kept so one step is one size.
    float width = std::max({1.0f, static_cast<float>(wanted.first), static_cast<float>(wanted.second) / aspect});
    // The small subtraction keeps a width that lies right on a step from being pushed to the next
    // by rounding. With 4 steps per doubling, a width of 200 gives 30.58, rounded up to 31, so
    // 2^7.75 = 215.3 and a render 216 wide.
    float steps = std::ceil(std::log2(width) * STEPS_PER_DOUBLING - 1e-3f);
    float stepped = std::exp2(steps / STEPS_PER_DOUBLING);
    int w = std::max(1, static_cast<int>(std::ceil(stepped - 1e-3f)));
    int h = std::max(1, static_cast<int>(std::ceil(stepped * aspect - 1e-3f)));
    return {w, h};
}

// Picks the pixels to render for a view, with a margin and on a grid, so that small scrolls stay
// inside the same render. With a margin of 0.25 and a grid of 64, say, a view from 400 to 600 of
// 1000 pixels widens to 350 to 650 and snaps to 320 to 704.
SDL_Rect TextureLibrary::ClipArea(Size full, Part visible) {
    const SDL_Rect whole{0, 0, full.first, full.second};
    const float w = static_cast<float>(full.first), h = static_cast<float>(full.second);
    const float u0 = std::clamp(visible.u0, 0.0f, 1.0f) * w, u1 = std::clamp(visible.u1, 0.0f, 1.0f) * w;
    const float v0 = std::clamp(visible.v0, 0.0f, 1.0f) * h, v1 = std::clamp(visible.v1, 0.0f, 1.0f) * h;
    if ((u1 - u0) * (v1 - v0) >= CLIP_SHARE * w * h) return whole;
    const float mx = std::max(u1 - u0, 1.0f) * CLIP_MARGIN, my = std::max(v1 - v0, 1.0f) * CLIP_MARGIN;
    auto down = [](float p) { return static_cast<int>(std::floor(p / CLIP_GRID)) * CLIP_GRID; };
    auto up = [](float p) { return static_cast<int>(std::ceil(p / CLIP_GRID)) * CLIP_GRID; };
    const int x0 = std::max(0, down(u0 - mx)), x1 = std::min(full.first, up(u1 + mx));
    const int y0 = std::max(0, down(v0 - my)), y1 = std::min(full.second, up(v1 + my));
    // Checked again because margin and grid may have grown the area to the point where cutting it
    // out no longer pays.
    if (static_cast<float>(x1 - x0) * static_cast<float>(y1 - y0) >= CLIP_SHARE * w * h) return whole;
    return {x0, y0, x1 - x0, y1 - y0};
}

// Looks at the folder once per name and remembers the answer until Clear. A PNG wins over an SVG
// of the same name, and a file system error counts as no file instead of throwing.
std::pair<const std::string, TextureLibrary::Drawing>& TextureLibrary::Entry(std::string_view name) {
    auto found = drawings_.find(name);
    if (found == drawings_.end()) {
        std::error_code ec;
        Drawing drawing;
        drawing.svg = !fs::is_regular_file(Root() / (std::string(name) + ".png"), ec) &&
                      fs::is_regular_file(Root() / (std::string(name) + ".svg"), ec);
        found = drawings_.emplace(std::string(name), std::move(drawing)).first;
    }
    return *found;
}

// Asks for a whole drawing before it is shown. False means that PRELOADS renders are already under
// way and the caller may try again later; true means there is nothing left to ask for, even if the
// drawing could not be read.
bool TextureLibrary::Preload(std::string_view name, int width, int height) {
    if (name.empty() || !renderer_) return true;
    auto& entry = Entry(name);
    const std::string& key = entry.first;
    Drawing& drawing = entry.second;
    if (!drawing.svg) return true;
    // Comes before the limit is checked, since collecting finished renders frees their places.
    CollectAhead();
    const Size wanted{std::max(1, width), std::max(1, height)};
    if (drawing.exactSizes.empty())
        drawing.aspect = static_cast<float>(wanted.second) / static_cast<float>(wanted.first);
    const Size size = RenderSize(wanted, drawing.exactSizes, drawing.aspect);
    for (Render& render : drawing.renders)
        if (render.size == size && render.part == Part{}) {
            render.lastUsed = std::max(render.lastUsed, frame_);  // still expected: kept
            return true;
        }
    if (ahead_ >= PRELOADS) return false;
    if (!drawing.source && !ReadSource(key, drawing)) {
        // A render with neither texture nor task records the failure, so the loop above finds it
        // next time and the file is not read again.
        drawing.renders.push_back({size, {0, 0, size.first, size.second}, {}, nullptr, nullptr, frame_});
        return true;
    }
    const Size whole = WholeSize(drawing.frame, size);
    RenderInBackground(drawing, size, {0, 0, whole.first, whole.second}, {}, true);
    aheadOf_.push_back(key);
    return true;
}

bool TextureLibrary::CollectAhead() {
    // The predicate also does the collecting. A name leaves the list once none of its renders
    // ahead is pending, or once its drawing is gone; a name listed twice does no harm, as the
    // second pass finds nothing new to collect.
    std::erase_if(aheadOf_, [&](const std::string& name) {
        auto found = drawings_.find(name);
        if (found == drawings_.end()) return true;
        Collect(name, found->second);
        return std::all_of(found->second.renders.begin(), found->second.renders.end(),
                           [](const Render& render) { return render.Ready() || !render.ahead; });
    });
    return ahead_ > 0;
}

// Returns a texture and the part of the picture it holds, which may be larger than the visible
// part. A fitting render is used as it is; otherwise this frame waits for one, renders one, or
// scales another while a better one is made. The texture is null where rendering failed.
TextureLibrary::Shown TextureLibrary::Find(std::string_view name, int width, int height, Part visible) {
    if (name.empty() || !renderer_) return {};
    auto& entry = Entry(name);
    const std::string& key = entry.first;
    Drawing& drawing = entry.second;
    if (!drawing.svg) return {Find(name), {}};
    // Comes first, so that a background render finished since the last call can be chosen in this
    // frame.
    Collect(key, drawing);
    const Size wanted{std::max(1, width), std::max(1, height)};
    if (drawing.exactSizes.empty())
        drawing.aspect = static_cast<float>(wanted.second) / static_cast<float>(wanted.first);
    // Shown at one size for a while (a tween came to rest): rendered at exactly that size.
    const Size exact = RenderSize(wanted, {}, drawing.aspect);
    if (exact != drawing.lastWanted) {
        // Every change of size starts the count again. With 10 settle frames, a size first wanted
        // in frame 100 and held is accepted as exact in frame 110, even when the list already has
        // EXACT_SIZES entries.
        drawing.lastWanted = exact;
        drawing.wantedSince = frame_;
    } else if (frame_ - drawing.wantedSince >= SETTLE_FRAMES &&
               std::find(drawing.exactSizes.begin(), drawing.exactSizes.end(), exact) == drawing.exactSizes.end()) {
        drawing.exactSizes.push_back(exact);
    }
    const Size size = RenderSize(wanted, drawing.exactSizes, drawing.aspect);
    std::vector<Render>& renders = drawing.renders;
    auto covers = [&](const Render& r) { return r.Ready() && r.part.Contains(visible); };
    // A render ahead was made for a predicted size, which may have rounded to the next step.
    auto fits = [&](const Render& r) {
        // With a step of 8, a render ahead 208 wide still serves a wanted width of 200.
        return r.size == size || (r.ahead && std::abs(r.size.first - size.first) <= SIZE_STEP &&
                                  std::abs(r.size.second - size.second) <= SIZE_STEP);
    };
    auto chosen = std::find_if(renders.begin(), renders.end(), [&](const Render& r) { return fits(r) && covers(r); });
    if (chosen == renders.end()) {
        // Rendering is slow: this frame may have to scale the nearest size that covers the view.
        auto ratio = [&](const Render& r) { return std::fabs(std::log(static_cast<float>(r.size.first) / size.first)); };
        // Failed renders count as ready but have no texture, hence the extra test in both
        // searches.
        auto nearest = renders.end();
        for (auto r = renders.begin(); r != renders.end(); ++r)
            if (covers(*r) && r->texture && (nearest == renders.end() || ratio(*r) < ratio(*nearest))) nearest = r;
        // While its size moves, the smallest render at least as big is scaled down instead.
        auto larger = renders.end();
        for (auto r = renders.begin(); r != renders.end(); ++r)
            if (covers(*r) && r->texture && r->size.first + SIZE_STEP >= size.first &&
                (larger == renders.end() || r->size.first < larger->size.first))
                larger = r;
        if (!drawing.source && !ReadSource(key, drawing)) {
            // Marked as shown, so EndFrame keeps it as the latest one. Later calls at this size
            // find it and return its null texture without touching the file.
            renders.push_back({size, {0, 0, size.first, size.second}, {}, nullptr, nullptr, frame_, false, true});
            return {};
        }
        const Size whole = WholeSize(drawing.frame, size);
        const SDL_Rect area = drawing.frame.clippable ? ClipArea(whole, visible) : SDL_Rect{0, 0, whole.first, whole.second};
        const float fw = static_cast<float>(whole.first), fh = static_cast<float>(whole.second);
        // Kept as fractions, so that renders of different sizes can be compared with the same
        // view. For a whole picture the divisions give exactly 0, 0, 1 and 1, which the comparison
        // with Part{} in RenderNow and Collect needs.
        const Part part{area.x / fw, area.y / fh, (area.x + area.w) / fw, (area.y + area.h) / fh};
        auto waiting = std::find_if(renders.begin(), renders.end(), [&](const Render& r) {
            return !r.Ready() && fits(r) && r.part.Contains(visible);
        });
        // A drawing gets one ordinary background render at a time; renders ahead do not count
        // here.
        const bool busy = std::any_of(renders.begin(), renders.end(), [](const Render& r) { return !r.Ready() && !r.ahead; });
        if (waiting != renders.end() && (nearest == renders.end() || waiting->ahead)) {
            // Nothing to show meanwhile, or what it would show depends on how fast the render
            // ahead was: the frame waits for the render already asked for.
            ++frameWaits_;
            BackgroundWork::Wait(waiting->raster->task);
            // Waiting only ends the task. Collect has to turn its surface into a texture before
            // the search below can find it.
            Collect(key, drawing);
            chosen = std::find_if(renders.begin(), renders.end(), [&](const Render& r) { return fits(r) && covers(r); });
        } else if (frame_ - drawing.wantedSince < MOVING_FRAMES && larger != renders.end()) {
            // No render is started here, so a tween costs nothing while a big enough one covers
            // the view.
            chosen = larger;
        } else if (nearest == renders.end()) {
            // There is nothing to scale meanwhile, so this render happens even when the frame has
            // used up RENDERS_PER_FRAME.
            chosen = RenderNow(key, drawing, size, area, part);
        } else if (static_cast<long>(area.w) * area.h >= BACKGROUND_PIXELS) {
            chosen = nearest;
            // When the limits are reached nothing is queued; a later frame that still lacks the
            // size comes here again.
            if (!busy && background_ < BACKGROUND_RENDERS) {
                // RenderInBackground appends to the vector, which may move its elements and
                // invalidate the iterators, so the choice is kept as an index.
                const std::size_t index = static_cast<std::size_t>(nearest - renders.begin());
                RenderInBackground(drawing, size, area, part);
                chosen = renders.begin() + static_cast<long>(index);
            }
        } else if (renderedThisFrame_ < RENDERS_PER_FRAME) {
            chosen = RenderNow(key, drawing, size, area, part);
        } else {
            chosen = nearest;
        }
        if (chosen == renders.end()) return {};
    }
    // EndFrame decides by these two fields which renders stay.
    chosen->lastUsed = frame_;
    chosen->shown = true;
    return {chosen->texture, chosen->part};
}

bool TextureLibrary::ReadSource(const std::string& name, Drawing& drawing) const {
    const fs::path file = Root() / (name + ".svg");
    std::size_t length = 0;
    void* bytes = SDL_LoadFile(file.string().c_str(), &length);
    if (!bytes) {
        Log::Warning("drawing {} could not be opened: {}; drawing a placeholder", file.string(), SDL_GetError());
        return false;
    }
    // Shared, because background jobs read the text and may still run after Clear has dropped the
    // drawing.
    drawing.source = std::make_shared<const std::string>(static_cast<const char*>(bytes), length);
    SDL_free(bytes);
    drawing.frame = ReadFrame(*drawing.source);
    return true;
}

// Sizes beyond EXACT_SIZES are not noted, which is what sends RenderSize on to its geometric
// steps.
void TextureLibrary::NoteSize(Drawing& drawing, Size size) {
    if (drawing.exactSizes.size() < EXACT_SIZES &&
        std::find(drawing.exactSizes.begin(), drawing.exactSizes.end(), size) == drawing.exactSizes.end())
        drawing.exactSizes.push_back(size);
}

// Renders on the calling thread and appends the result, so iterators into the renders held by the
// caller may no longer be valid; the returned one is. A failed render is appended as well, with a
// null texture, and is not tried again each frame.
std::vector<TextureLibrary::Render>::iterator TextureLibrary::RenderNow(const std::string& name, Drawing& drawing,
                                                                      Size size, SDL_Rect area, Part part) {
    ++renderedThisFrame_;
    ++frameRenders_;
    NoteSize(drawing, size);
    Render render{size, area, part, nullptr, nullptr, frame_};
    SDL_Surface* surface = Rasterise(*drawing.source, drawing.frame, size, area);
    render.texture = Finish(surface, surface ? "" : IMG_GetError(), name, part == Part{});
    drawing.renders.push_back(render);
    return std::prev(drawing.renders.end());
}

void TextureLibrary::RenderInBackground(Drawing& drawing, Size size, SDL_Rect area, Part part, bool ahead) {
    NoteSize(drawing, size);
    auto raster = std::make_shared<Raster>();
    // The job owns or shares all it uses and does not touch the library, so it can end after Clear
    // or the destructor.
    auto job = [raster, source = drawing.source, frame = drawing.frame, size, area] {
        raster->surface = Rasterise(*source, frame, size, area);
        // SDL keeps its last error per thread, so it has to be fetched here and not in Collect.
        if (!raster->surface) raster->error = IMG_GetError();
    };
    // An estimate from the area: 400 by 300 pixels at 0.05 microseconds each would be 6000
    // microseconds. The product is taken in double, so large areas do not overflow an int.
    const auto cost = std::chrono::microseconds(
        static_cast<std::int64_t>(static_cast<double>(area.w) * area.h * RASTER_MICROSECONDS_PER_PIXEL));
    raster->task = ahead ? BackgroundWork::StartWhenIdle(std::move(job), cost) : BackgroundWork::Start(std::move(job));
    drawing.renders.push_back({size, area, part, nullptr, std::move(raster), frame_, ahead});
    ++(ahead ? ahead_ : background_);
}

// Makes textures here, on the caller's thread, because SDL's renderer is not meant to be used from
// others. The wait of zero seconds only asks whether a task has ended and does not block.
void TextureLibrary::Collect(const std::string& name, Drawing& drawing) {
    for (Render& render : drawing.renders) {
        if (render.Ready() || render.raster->task.wait_for(std::chrono::seconds(0)) != std::future_status::ready) continue;
        // Upload frees the surface, so the pointer is taken out of the raster before its
        // destructor could free it again.
        render.texture =
            Finish(std::exchange(render.raster->surface, nullptr), render.raster->error, name, render.part == Part{});
        render.raster.reset();
        // Must pick the same counter that RenderInBackground raised, or the limits on renders
        // would drift.
        --(render.ahead ? ahead_ : background_);
    }
}

// Takes over the surface, which Upload frees. A null surface is logged with the error given and
// yields a null texture.
SDL_Texture* TextureLibrary::Finish(SDL_Surface* surface, std::string_view error, const std::string& name,
                                    bool whole) const {
    const fs::path file = Root() / (name + ".svg");
    if (!surface) {
        Log::Warning("drawing {} could not be read: {}; drawing a placeholder", file.string(), error);
        return nullptr;
    }
    SDL_Texture* texture = Upload(surface, name, file, whole);
    // A stepped size is shown a little smaller than rendered: filtered, its lines stay smooth.
    if (texture) SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return texture;
}

// Only waits: the textures are made when Find, Preload or CollectAhead next collects them.
void TextureLibrary::WaitForRenders() const {
    for (const auto& [name, drawing] : drawings_)
        for (const Render& render : drawing.renders)
            if (!render.Ready()) BackgroundWork::Wait(render.raster->task);
}

void TextureLibrary::EndFrame() {
    ++frame_;
    renderedThisFrame_ = 0;
    // Old renders are swept every 60 frames, so one may outlive KEEP_FRAMES by a little. If that
    // were 180, a render last used in frame 100 would survive the sweep at 240 and go at 300.
    if (frame_ % 60 != 0) return;
    for (auto& named : drawings_) {
        auto& drawing = named.second;
        std::uint64_t latest = 0;
        for (const Render& render : drawing.renders)
            if (render.shown) latest = std::max(latest, render.lastUsed);
        // The latest render shown stays; one rendered ahead and never shown does not.
        std::erase_if(drawing.renders, [&](Render& render) {
            // A render under way has to stay, since Collect still needs it to lower the counters.
            if (!render.Ready() || (render.shown && render.lastUsed == latest) || render.lastUsed + KEEP_FRAMES >= frame_)
                return false;
            if (render.texture) SDL_DestroyTexture(render.texture);
            return true;
        });
        // A size without renders gives up its place, so that another can become exact. With the
        // list empty, Find and Preload also take the aspect afresh.
        std::erase_if(drawing.exactSizes, [&](const Size& size) {
            return std::none_of(drawing.renders.begin(), drawing.renders.end(),
                                [&](const Render& render) { return render.size == size; });
        });
    }
}

// Counts renders under way and failed ones too, not just those holding a texture.
std::size_t TextureLibrary::DrawingTextures() const {
    std::size_t n = 0;
    for (const auto& [name, drawing] : drawings_) n += drawing.renders.size();
    return n;
}

SDL_Texture* TextureLibrary::Load(const std::string& name) const {
    fs::path file = Root() / (name + ".png");
    std::error_code ec;
    // A name with neither a PNG nor an SVG ends up here as well, since Find treats it as a
    // picture.
    if (!fs::is_regular_file(file, ec)) {
        Log::Info("no picture '{}' in {}; drawing a placeholder", name, Root().string());
        return nullptr;
    }
    SDL_Surface* surface = IMG_Load(file.string().c_str());
    if (!surface) {
        Log::Warning("picture {} could not be read: {}; drawing a placeholder", file.string(), IMG_GetError());
        return nullptr;
    }
    return Upload(surface, name, file, true);
}

// Takes over the surface and frees it whether or not a texture could be made, so callers must not
// use it afterwards.
SDL_Texture* TextureLibrary::Upload(SDL_Surface* surface, const std::string& name, const fs::path& file,
                                    bool whole) const {
    SDL_Texture* texture = SoftwareBlit::CreateTexture(renderer_, surface);
    if (texture) {
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        // Reads the surface's pixels, so it has to come before the surface is freed.
        TextureFacts::NoteSurface(texture, surface);
        // A cut-out is not registered, as its size is not that of the picture.
        if (whole) ImageRegistry::Register(name, {static_cast<float>(surface->w), static_cast<float>(surface->h)});
    } else {
        Log::Warning("picture {} could not be made a texture: {}", file.string(), SDL_GetError());
    }
    SDL_FreeSurface(surface);
    return texture;
}

}  // namespace Vorlund::Engine
