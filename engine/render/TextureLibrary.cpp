#include "engine/render/TextureLibrary.h"

#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/platform/ResourceFolder.h"
#include "engine/visual/ImageRegistry.h"

// Drawings rendered at the size shown came with SDL_image 2.6.
#ifdef SDL_IMAGE_VERSION_ATLEAST
#if SDL_IMAGE_VERSION_ATLEAST(2, 6, 0)
#define TOLLYBROOK_SIZED_SVG 1
#endif
#endif

namespace fs = std::filesystem;

namespace Vorlund::Engine {

namespace {
fs::path& RootPath() {
    static fs::path root = ResourceFolder::Root() / "sprites";
    return root;
}
}  // namespace

void TextureLibrary::SetRoot(fs::path folder) { RootPath() = std::move(folder); }
const fs::path& TextureLibrary::Root() { return RootPath(); }

TextureLibrary::~TextureLibrary() { Clear(); }

void TextureLibrary::Use(SDL_Renderer* renderer) {
    if (renderer == renderer_) return;
    Clear();
    renderer_ = renderer;
}

void TextureLibrary::Clear() {
    for (auto& [name, texture] : textures_)
        if (texture) SDL_DestroyTexture(texture);
    textures_.clear();
    for (auto& [name, drawing] : drawings_)
        for (auto& [size, sized] : drawing.sizes)
            if (sized.texture) SDL_DestroyTexture(sized.texture);
    drawings_.clear();
}

SDL_Texture* TextureLibrary::Find(std::string_view name) {
    if (name.empty() || !renderer_) return nullptr;
    auto it = textures_.find(name);
    if (it != textures_.end()) return it->second;
    std::string key(name);
    SDL_Texture* texture = Load(key);
    textures_.emplace(std::move(key), texture);
    return texture;
}

TextureLibrary::Size TextureLibrary::RenderSize(Size wanted, const std::vector<Size>& exactSizes, float aspect) {
    auto step = [](int v) { return std::max(SIZE_STEP, (v + SIZE_STEP - 1) / SIZE_STEP * SIZE_STEP); };
    Size exact{step(wanted.first), step(wanted.second)};
    if (exactSizes.size() < EXACT_SIZES || std::find(exactSizes.begin(), exactSizes.end(), exact) != exactSizes.end())
        return exact;
    // The next geometric step at or above the wanted width (or the height's share of it, if
    // the picture is shown squeezed), the drawing's own aspect kept so one step is one size.
    float width = std::max({1.0f, static_cast<float>(wanted.first), static_cast<float>(wanted.second) / aspect});
    float steps = std::ceil(std::log2(width) * STEPS_PER_DOUBLING - 1e-3f);
    float stepped = std::exp2(steps / STEPS_PER_DOUBLING);
    int w = std::max(1, static_cast<int>(std::ceil(stepped - 1e-3f)));
    int h = std::max(1, static_cast<int>(std::ceil(stepped * aspect - 1e-3f)));
    return {w, h};
}

SDL_Texture* TextureLibrary::Find(std::string_view name, int width, int height) {
    if (name.empty() || !renderer_) return nullptr;
    auto found = drawings_.find(name);
    if (found == drawings_.end()) {
        std::error_code ec;
        Drawing drawing;
        drawing.svg = !fs::is_regular_file(Root() / (std::string(name) + ".png"), ec) &&
                      fs::is_regular_file(Root() / (std::string(name) + ".svg"), ec);
        found = drawings_.emplace(std::string(name), std::move(drawing)).first;
    }
    Drawing& drawing = found->second;
    if (!drawing.svg) return Find(name);
    const Size wanted{std::max(1, width), std::max(1, height)};
    if (drawing.exactSizes.empty())
        drawing.aspect = static_cast<float>(wanted.second) / static_cast<float>(wanted.first);
    // Shown at one size for a while (a tween came to rest): rendered at exactly that size.
    const Size exact = RenderSize(wanted, {}, drawing.aspect);
    if (exact != drawing.lastWanted) {
        drawing.lastWanted = exact;
        drawing.wantedSince = frame_;
    } else if (frame_ - drawing.wantedSince >= SETTLE_FRAMES &&
               std::find(drawing.exactSizes.begin(), drawing.exactSizes.end(), exact) == drawing.exactSizes.end()) {
        drawing.exactSizes.push_back(exact);
    }
    const Size size = RenderSize(wanted, drawing.exactSizes, drawing.aspect);
    auto it = drawing.sizes.find(size);
    if (it == drawing.sizes.end() && !drawing.sizes.empty() && renderedThisFrame_ >= RENDERS_PER_FRAME) {
        // Rendering is slow: this frame scales the nearest size it has; a later frame renders.
        auto ratio = [&](const Size& s) { return std::fabs(std::log(static_cast<float>(s.first) / size.first)); };
        it = std::min_element(drawing.sizes.begin(), drawing.sizes.end(),
                              [&](const auto& a, const auto& b) { return ratio(a.first) < ratio(b.first); });
    }
    if (it == drawing.sizes.end()) {
        ++renderedThisFrame_;
        if (drawing.exactSizes.size() < EXACT_SIZES) drawing.exactSizes.push_back(size);
        SDL_Texture* texture = LoadDrawing(found->first, size.first, size.second);
        // A stepped size is shown a little smaller than rendered: filtered, its lines stay smooth.
        if (texture) SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
        it = drawing.sizes.emplace(size, Sized{texture}).first;
    }
    it->second.lastUsed = frame_;
    return it->second.texture;
}

void TextureLibrary::EndFrame() {
    ++frame_;
    renderedThisFrame_ = 0;
    if (frame_ % 60 != 0) return;
    for (auto& named : drawings_) {
        auto& drawing = named.second;
        if (drawing.sizes.size() < 2) continue;
        std::uint64_t latest = 0;
        for (const auto& [size, sized] : drawing.sizes) latest = std::max(latest, sized.lastUsed);
        std::erase_if(drawing.sizes, [&](auto& item) {
            const Sized& sized = item.second;
            if (sized.lastUsed == latest || sized.lastUsed + KEEP_FRAMES >= frame_) return false;
            if (sized.texture) SDL_DestroyTexture(sized.texture);
            std::erase(drawing.exactSizes, item.first);
            return true;
        });
    }
}

std::size_t TextureLibrary::DrawingTextures() const {
    std::size_t n = 0;
    for (const auto& [name, drawing] : drawings_) n += drawing.sizes.size();
    return n;
}

SDL_Texture* TextureLibrary::LoadDrawing(const std::string& name, int width, int height) const {
    fs::path file = Root() / (name + ".svg");
    SDL_RWops* source = SDL_RWFromFile(file.string().c_str(), "rb");
    if (!source) {
        Log::Warning("drawing {} could not be opened: {}; drawing a placeholder", file.string(), SDL_GetError());
        return nullptr;
    }
#ifdef TOLLYBROOK_SIZED_SVG
    SDL_Surface* surface = IMG_LoadSizedSVG_RW(source, width, height);
#else
    // Older SDL_image (some web ports) draws a drawing at its own size only.
    SDL_Surface* surface = IMG_LoadTyped_RW(source, 0, "SVG");
#endif
    SDL_RWclose(source);
    if (!surface) {
        Log::Warning("drawing {} could not be read: {}; drawing a placeholder", file.string(), IMG_GetError());
        return nullptr;
    }
    return Upload(surface, name, file);
}

SDL_Texture* TextureLibrary::Load(const std::string& name) const {
    fs::path file = Root() / (name + ".png");
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) {
        Log::Info("no picture '{}' in {}; drawing a placeholder", name, Root().string());
        return nullptr;
    }
    SDL_Surface* surface = IMG_Load(file.string().c_str());
    if (!surface) {
        Log::Warning("picture {} could not be read: {}; drawing a placeholder", file.string(), IMG_GetError());
        return nullptr;
    }
    return Upload(surface, name, file);
}

SDL_Texture* TextureLibrary::Upload(SDL_Surface* surface, const std::string& name, const fs::path& file) const {
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
    if (texture) {
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        ImageRegistry::Register(name, {static_cast<float>(surface->w), static_cast<float>(surface->h)});
    } else {
        Log::Warning("picture {} could not be made a texture: {}", file.string(), SDL_GetError());
    }
    SDL_FreeSurface(surface);
    return texture;
}

}  // namespace Vorlund::Engine
