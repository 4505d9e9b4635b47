#include "engine/render/TextureLibrary.h"

#include <SDL2/SDL_image.h>

#include <algorithm>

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

SDL_Texture* TextureLibrary::Find(std::string_view name, int width, int height) {
    if (name.empty() || !renderer_) return nullptr;
    auto drawing = isDrawing_.find(name);
    if (drawing == isDrawing_.end()) {
        std::error_code ec;
        bool svg = !fs::is_regular_file(Root() / (std::string(name) + ".png"), ec) &&
                   fs::is_regular_file(Root() / (std::string(name) + ".svg"), ec);
        drawing = isDrawing_.emplace(std::string(name), svg).first;
    }
    if (!drawing->second) return Find(name);
    auto step = [](int v) { return std::max(SIZE_STEP, (v + SIZE_STEP - 1) / SIZE_STEP * SIZE_STEP); };
    int w = step(width), h = step(height);
    std::string key = std::string(name) + "@" + std::to_string(w) + "x" + std::to_string(h);
    if (auto it = textures_.find(key); it != textures_.end()) return it->second;
    SDL_Texture* texture = LoadDrawing(std::string(name), w, h);
    textures_.emplace(std::move(key), texture);
    return texture;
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
